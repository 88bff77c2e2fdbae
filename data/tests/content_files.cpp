// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace qu::content {

// Gives the content tests two views of a data folder: the bytes as written, which raw_lines splits
// and checks, and a virtual platform standing in that folder, through which the programs' own
// readers open files by bare name. Problems travel as plain strings that begin with the position
// built by where, so checks can append to one vector. The report function turns that vector into a
// failure message, while reports and finds_planted search it by position and wording. Nothing here
// is shared between calls except constant tables.
std::string DataFolder::bytes(const std::string& name) const {
    const std::string path = path_ + "/" + name;
    std::string bytes(std::filesystem::file_size(path), '\0');
    // Binary mode keeps CR LF as two bytes on platforms that would translate it, so the count read
    // matches file_size and raw_lines sees the real line ends. An empty file reads zero bytes and
    // succeeds.
    std::ifstream in(path, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + name);
    return bytes;
}

std::vector<std::string> DataFolder::files(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".DAT")) names.push_back(name);
    }
    // A directory_iterator gives its entries in no set order; sorting makes the order of the
    // problems the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::has_file(const std::string& name) const {
    return std::filesystem::is_regular_file(path_ + "/" + name);
}

DataFolder shipped_data() { return DataFolder(QUINTARO_DATA_SOURCE_DIR); }

std::vector<RawLine> raw_lines(const DataFolder& folder, const std::string& name, std::vector<std::string>& problems) {
    const std::string bytes = folder.bytes(name);
    std::vector<RawLine> lines;
    std::string text;
    int number = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back({number++, text});
            text.clear();
            ++i;
            continue;
        }
        if (ch == '\r' || ch == '\n') {
            // The programs end a line here too, so the numbers go on from it.
            problems.push_back(where(name, number) + "a line end that is not CR LF");
            lines.push_back({number++, text});
            text.clear();
            continue;
        }
        if (ch == '\x1A')
            problems.push_back(where(name, number) + "a Ctrl-Z, which ends the file for the programs");
        else if (static_cast<unsigned char>(ch) > 126 || (static_cast<unsigned char>(ch) < 32 && ch != '\t'))
            problems.push_back(where(name, number) + "the character code " +
                               std::to_string(static_cast<unsigned char>(ch)) + ", which is not plain ASCII");
        // A reported character stays in the text and the scan goes on, past a Ctrl-Z too, so one
        // pass collects the problems of the whole file.
        text.push_back(ch);
    }
    // Text left over means the file stopped without a line end. After a final CR LF the text is
    // empty and no extra line is added; an empty file gives no lines.
    if (!text.empty()) {
        problems.push_back(where(name, number) + "the last line has no CR LF");
        lines.push_back({number, text});
    }
    return lines;
}

std::string where(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // The minimum turns npos into the end of the text for the last word. Blanks in a row give
        // an empty span, which is skipped: " a  b" gives "a" and "b".
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string lower_case(std::string text) {
    // The parameter is unsigned because tolower is undefined for a negative char, which a byte
    // above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

DataFolderRun::DataFolderRun(const DataFolder& folder) { run.platform.files.set_current_directory(folder.path()); }

// The name is looked up in the folder the constructor made current. A file that does not open
// throws, so callers get a usable reader or no result.
TextFile DataFolderRun::open(const std::string& name) {
    auto file = TextFile::open(run.platform, name);
    if (!file) throw std::runtime_error("cannot open " + name);
    return std::move(*file);
}

std::string in_notation(const std::string& display) {
    static const struct {
        char display;
        const char* written;
    } letters[] = {{'\xA0', "a'"}, {'\x82', "e'"}, {'\xA1', "i'"}, {'\xA2', "o'"},
                   {'\xA3', "u'"}, {'\x90', "E'"}, {'\xA4', "n~"}, {'\xA5', "N~"}};
    std::string text;
    for (char ch : display) {
        const auto letter =
            std::find_if(std::begin(letters), std::end(letters), [ch](const auto& each) { return each.display == ch; });
        // A byte outside the table passes through as it is, so "habl\xA0is" becomes "habla'is" and
        // plain ASCII is unchanged.
        if (letter == std::end(letters))
            text.push_back(ch);
        else
            text += letter->written;
    }
    return text;
}

std::string report(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

bool reports(const std::vector<std::string>& problems, const std::string& at, const std::string& words) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
        return problem.starts_with(at) && problem.find(words) != std::string::npos;
    });
}

::testing::AssertionResult finds_planted(const std::vector<std::string>& problems, const std::string& at,
                                         const std::string& words, const std::string& planted) {
    // With empty words the position is not looked at: a single problem anywhere fails the verdict.
    const bool found = words.empty() ? problems.empty() : reports(problems, at, words);
    if (found) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << planted << "\n" << report(problems);
}

}  // namespace qu::content
