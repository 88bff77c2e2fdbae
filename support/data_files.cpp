// SPDX-License-Identifier: GPL-3.0-or-later
// The list of data files: from the family's configuration file, or the files carrying
// the family's prefix.
#include "support/data_files.h"

#include <algorithm>

namespace qu {
namespace {

// Adds an entry when the list has room and the memory budget allows one more.
bool add_entry(Platform& p, DataFileList& list, std::string_view name, std::string_view title) {
    if (list.count() >= max_data_files || !p.memory.allocate(RecordKind::data_file_entry)) return false;
    list.entries.push_back({std::string(name.substr(0, data_file_field_capacity)),
                            std::string(title.substr(0, data_file_field_capacity))});
    return true;
}

// A separator of a DOS path, or the colon after its drive letter.
bool is_path_separator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

DataFileEntry config_line_entry(std::string_view line) {
    const auto comma = line.find(',');
    const std::string_view name = comma == std::string_view::npos ? line : line.substr(0, comma);
    const std::string_view title = comma == std::string_view::npos ? line : line.substr(comma + 1);
    return {std::string(name.substr(0, data_file_field_capacity)),
            std::string(title.substr(0, data_file_field_capacity))};
}

std::optional<std::string_view> entry_leaving_folder(std::string_view name) {
    // A configuration file lists its own folder's lists; one that could name any path
    // would show any readable file (the program's environment, a key) as questions.
    const bool drive_letter = name.size() >= 2 && name[1] == ':' &&
                              ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive_letter) return "starts with a drive letter";
    if (!name.empty() && (name.front() == '\\' || name.front() == '/')) return "starts at the root";
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component == "..") return "holds \"..\"";
        if (start == 0 && component == "~") return "starts at the home folder";
        start = end + 1;
    }
    return std::nullopt;
}

bool names_existing_file(Platform& p, const std::string& name) {
    return name.find_first_of("*?") == std::string::npos && !entry_leaving_folder(name) &&
           p.files.can_open_for_reading(name);
}

bool is_family_data_file(const DirectoryEntry& found, std::string_view prefix) {
    const std::string& name = found.name;
    // Folders are not data files, and a name cut to fit the entry would name another file.
    if (!found.regular_file || name.size() > data_file_field_capacity) return false;
    auto dot = name.find('.');
    if (dot == std::string::npos || name.compare(dot + 1, 3, "DAT") != 0) return false;
    return name.compare(0, prefix.size(), prefix) == 0;
}

std::string data_file_pattern(std::string_view prefix) { return (std::string(prefix) + "*.DAT").substr(0, 8); }

std::string verb_file_name(std::string_view entry_name) {
    std::size_t base = 0;
    for (std::size_t i = 0; i < entry_name.size(); ++i)
        if (is_path_separator(entry_name[i])) base = i + 1;
    std::size_t cut = entry_name.find('.', base);
    if (cut == std::string_view::npos) cut = entry_name.find(' ', base);
    std::string name(entry_name.substr(0, cut));
    name += ".DAT";
    return name.substr(0, data_file_field_capacity);
}

void clear_data_files(Platform& p, DataFileList& list) {
    p.memory.release(RecordKind::data_file_entry, list.entries.size());
    list.entries.clear();
}

int read_config_file(Platform& p, std::string_view config_name, DataFileList& list, ConfigRead* read) {
    clear_data_files(p, list);
    ConfigRead own;
    ConfigRead& report = read ? *read : own;
    report = ConfigRead{};
    // A configuration file that is a folder, or cannot be opened, counts as absent.
    auto file = TextFile::open(p, std::string(config_name));
    if (file) {
        while (list.count() < max_data_files) {
            const int number = file->line_number();
            auto line = file->read_line();
            if (!line) break;
            if (line->empty()) continue;
            const DataFileEntry entry = config_line_entry(*line);
            const bool added = add_entry(p, list, entry.name, entry.title);
            if (read)
                report.lines.push_back({number, *line, file->last_line_length(), entry,
                                        added ? ConfigLineRead::Outcome::listed : ConfigLineRead::Outcome::no_memory});
        }
    }
    // Where the drills stop reading, for a report: the next line that holds an entry.
    if (read && file && list.count() >= max_data_files)
        while (!file->at_end()) {
            const int number = file->line_number();
            if (!file->read_line()->empty()) {
                report.ignored_from = number;
                break;
            }
        }
    // Each entry's file is looked for once; a report marks the lines of the entries dropped.
    auto missing = std::remove_if(list.entries.begin(), list.entries.end(), [&](const DataFileEntry& e) {
        if (names_existing_file(p, e.name)) return false;
        if (read)
            for (auto& line : report.lines)
                if (line.outcome == ConfigLineRead::Outcome::listed && line.entry.name == e.name)
                    line.outcome = ConfigLineRead::Outcome::missing;
        return true;
    });
    p.memory.release(RecordKind::data_file_entry, static_cast<std::size_t>(list.entries.end() - missing));
    list.entries.erase(missing, list.entries.end());
    return list.count();
}

int list_data_files(Platform& p, DataFileList& list, std::string_view prefix) {
    clear_data_files(p, list);
    for (const DirectoryEntry& found : p.files.search(data_file_pattern(prefix))) {
        if (!is_family_data_file(found, prefix)) continue;
        if (list.count() >= max_data_files) break;
        add_entry(p, list, found.name, found.name);
    }
    return list.count();
}

void sort_data_files(DataFileList& list) {
    // Byte order: a name that begins another comes first (QCJ10.DAT before QCJ2.DAT).
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [](const DataFileEntry& a, const DataFileEntry& b) { return a.name < b.name; });
}

int find_data_files(Platform& p, const DataFileFamily& family, DataFileList& list) {
    int count = read_config_file(p, family.config_file, list);
    if (count > 0) return count;
    count = list_data_files(p, list, family.prefix);
    if (family.sort_listing) sort_data_files(list);
    return count;
}

}  // namespace qu
