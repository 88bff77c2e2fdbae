// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/config_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace qu::check {
namespace {

bool is_folder(Platform& p, const std::string& name) {
    const auto native = p.files.resolve(name);
    std::error_code error;
    // An unresolved name is no folder, and `native` must be tested first because the next operand
    // dereferences it. With `error` passed, a failed lookup gives false instead of throwing.
    return native && std::filesystem::is_directory(*native, error);
}

// Why the drills dropped an entry as naming no file.
std::string missing_fault(Platform& p, const std::string& name) {
    // The tests go from the name alone to the disk, and the first that fits gives the reason:
    // `..\QCJ01.DAT` is reported as leaving the folder even if that file exists.
    if (name.empty()) return "an entry without a name; the drills drop it";
    if (auto leaving = entry_leaving_folder(name))
        return "the name " + quoted(name) + " " + std::string(*leaving) +
               ", but an entry names a file in this folder or below it; the drills drop it";
    if (name.find_first_of("*?") != std::string::npos)
        return "the name " + quoted(name) + " holds a wildcard and names no one file; the drills drop it";
    if (is_folder(p, name)) return quoted(name) + " is a folder, not a data file; the drills drop it";
    if (p.files.resolve(name))
        return quoted(name) + " is no file the drills can read (a device, a pipe, or a file without read " +
               "permission); they drop it";
    return "names the missing file " + quoted(name) + "; the drills drop it";
}

// The faults of a line the reader read: what it cut.
void check_cuts(const ConfigLineRead& read, const std::string& shown, Findings& findings) {
    if (read.length > max_line_length) add_long_line(findings, shown, read.line, read.length);
    const std::string capacity = std::to_string(data_file_field_capacity);
    const auto comma = read.text.find(',');
    // Without a comma `comma` is npos, and the whole line counts as the name.
    const std::string written_name = read.text.substr(0, comma);
    if (written_name.size() > data_file_field_capacity)
        findings.add(shown, read.line,
                     "the name " + quoted(written_name) + " is longer than " + capacity + " characters and is cut",
                     "names cut");
    // The 1 is the comma itself: in `QCJ02.DAT,A title` it stands at 9 of 17 characters, which
    // leaves 7 for the title.
    if (comma != std::string::npos && read.text.size() - comma - 1 > data_file_field_capacity)
        findings.add(shown, read.line,
                     "the title " + quoted(read.text.substr(comma + 1)) + " is longer than " + capacity +
                         " characters and is cut",
                     "titles cut");
}

}  // namespace

std::vector<std::string> check_config_file(Platform& p, const std::string& dos_name, const DataFileFamily& family,
                                           const std::string& shown, Findings& findings) {
    const bool verbs = family.prefix == verb_files.prefix;
    ConfigRead read;
    DataFileList list;
    // The drills take the configuration as their list once an entry names a file that
    // exists, whether or not the verb file it stands for does.
    const bool in_use = read_config_file(p, dos_name, list, &read) > 0;
    clear_data_files(p, list);

    std::vector<std::string> opened;
    std::map<std::string, int> listed_at;  // by the name of the file opened
    for (const ConfigLineRead& line : read.lines) {
        check_cuts(line, shown, findings);
        const std::string& name = line.entry.name;
        if (line.outcome == ConfigLineRead::Outcome::missing) {
            findings.add(shown, line.line, missing_fault(p, name), "entries dropped");
            continue;
        }
        const std::string file_name = verbs ? verb_file_name(name) : name;
        if (verbs && !p.files.can_open_for_reading(file_name)) {
            findings.add(shown, line.line,
                         "the verb drills open " + quoted(file_name) + " for " + quoted(name) + ", which is missing",
                         "entries dropped");
            continue;
        }
        // The key is the file opened, not the name written, so two different entries that open one
        // file count as a repeat. `emplace` leaves a present key alone: a third listing still
        // points to the line of the first.
        if (auto [first, is_new] = listed_at.emplace(file_name, line.line); !is_new) {
            findings.add(shown, line.line,
                         quoted(file_name) + " is already listed at line " + std::to_string(first->second),
                         "entries listed twice");
            continue;
        }
        opened.push_back(file_name);
    }
    if (read.ignored_from > 0)
        findings.add(
            shown, read.ignored_from,
            "more than " + std::to_string(max_data_files) + " entries: the drills ignore this line and those after it",
            "entries beyond the 99th");
    // `in_use` and `opened` can disagree for verbs: an entry whose own file exists counts for the
    // first, but adds nothing to the second when its verb file is missing.
    if (!in_use)
        findings.add(shown, 0,
                     "names no data file that exists, so the drills list the " + std::string(family.prefix) +
                         "*.DAT files instead",
                     "configuration files without a file");
    else if (opened.empty())
        findings.add(shown, 0,
                     "opens no data file, yet the drills list its entries, not the " + std::string(family.prefix) +
                         "*.DAT files: a test of them has no questions",
                     "configuration files without a file");
    return opened;
}

}  // namespace qu::check
