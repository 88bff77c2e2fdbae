#include "content_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qu::content {
namespace {

const std::string data_folder = QUINTARO_DATA_SOURCE_DIR;

std::string file_bytes(const std::string& name) {
    const std::string path = data_folder + "/" + name;
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + name);
    return bytes;
}

}  // namespace

std::vector<std::string> shipped_files(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".DAT")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool shipped_file_exists(const std::string& name) {
    return std::filesystem::is_regular_file(data_folder + "/" + name);
}

std::vector<RawLine> raw_lines(const std::string& name, std::vector<std::string>& problems) {
    const std::string bytes = file_bytes(name);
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
        text.push_back(ch);
    }
    if (!text.empty()) {
        problems.push_back(where(name, number) + "the last line has no CR LF");
        lines.push_back({number, text});
    }
    for (const auto& line : lines)
        if (line.text.size() > max_line_length)
            problems.push_back(where(name, line.number) + "longer than 255 characters; the rest would be skipped");
    return lines;
}

std::string where(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }

std::vector<std::string> split_at_commas(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char ch : text) {
        if (ch == ',')
            fields.emplace_back();
        else
            fields.back().push_back(ch);
    }
    return fields;
}

bool is_blank_or_tab(char ch) { return ch == ' ' || ch == '\t'; }

bool is_blank(const std::string& text) { return std::all_of(text.begin(), text.end(), is_blank_or_tab); }

std::string without_leading_blanks(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), is_blank_or_tab);
    return {first, text.end()};
}

DataFolderRun::DataFolderRun() { run.platform.files.set_current_directory(data_folder); }

TextFile DataFolderRun::open(const std::string& name) {
    auto file = TextFile::open(run.platform, name);
    if (!file) throw std::runtime_error("cannot open " + name);
    return std::move(*file);
}

std::string report(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

}  // namespace qu::content
