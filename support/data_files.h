// SPDX-License-Identifier: GPL-3.0-or-later
// The data files of a word-based drill: the list offered to the learner, from the family's
// configuration file or the files carrying the family's prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qu {

constexpr int max_data_files = 99;
constexpr std::size_t data_file_field_capacity = 35;

struct DataFileEntry {
    std::string name;   // opened relative to the current directory; at most 35 characters
    std::string title;  // shown when files are listed; the name when no title was given
};

// At most 99 entries; position p (1-based) is entries[p - 1]. Each entry is charged to
// the platform's memory budget while it is in a list.
struct DataFileList {
    std::vector<DataFileEntry> entries;
    int count() const { return static_cast<int>(entries.size()); }
    const DataFileEntry& at(int position) const { return entries[position - 1]; }
};

// What tells a family's data files apart.
struct DataFileFamily {
    std::string_view config_file;  // "Qu_Conju.CFG", "Qu_PALAB.CFG"
    std::string_view prefix;       // "QCJ", "VOC"
    bool sort_listing;             // the vocabulary drills sort a prefix listing
};
inline constexpr DataFileFamily verb_files{"Qu_Conju.CFG", "QCJ", false};
inline constexpr DataFileFamily vocab_files{"Qu_PALAB.CFG", "VOC", true};

// The entry a non-empty configuration line gives: the name before its first comma and the
// title after it, or the whole line as both; each cut to 35 characters.
DataFileEntry config_line_entry(std::string_view line);
// Why a configuration entry's name leads out of the configuration file's folder, or
// nothing when it names a place in that folder or below it: a drive letter, a start at
// the root ("\" or "/"), a ".." component, or "~" (the home folder) as its first component.
std::optional<std::string_view> entry_leaving_folder(std::string_view name);
// True when a configuration entry's name is a readable regular file in the configuration
// file's folder or below it: its exact name (any case), without wildcards, which name no
// one file.
bool names_existing_file(Platform& p, const std::string& name);

// True when a directory search found a data file of the family: a regular file whose
// name carries the prefix and the extension DAT, and fits an entry uncut.
bool is_family_data_file(const DirectoryEntry& found, std::string_view prefix);
// The verb file a verb data-file entry names: the last component of the name loses its
// extension (or, without one, what follows its first blank) and gets ".DAT"; at most 35
// characters.
std::string verb_file_name(std::string_view entry_name);
// The pattern that finds a family's data files: "QCJ*.DAT".
std::string data_file_pattern(std::string_view prefix);

// What read_config_file did with one line that was not empty, for those who check a file.
struct ConfigLineRead {
    enum class Outcome { listed, no_memory, missing };
    int line = 0;            // from 1
    std::string text;        // as read: at most 255 characters
    std::size_t length = 0;  // in the file
    DataFileEntry entry;     // what the line gives, cut to 35 characters
    Outcome outcome = Outcome::listed;
};
struct ConfigRead {
    std::vector<ConfigLineRead> lines;
    // The first line with an entry after the 99th, which the drills do not read; 0 when
    // the file ended first.
    int ignored_from = 0;
};

// Empties `list` (giving its entries back to the memory budget).
void clear_data_files(Platform& p, DataFileList& list);
// Fills `list` from the configuration file, dropping entries that name no existing
// file; the result is the count (0: absent, unreadable or naming nothing that exists).
// `read`, when given, receives each line read and what became of it.
int read_config_file(Platform& p, std::string_view config_name, DataFileList& list, ConfigRead* read = nullptr);
// Fills `list` with the regular files "<prefix>*.DAT" in the platform's search order.
int list_data_files(Platform& p, DataFileList& list, std::string_view prefix);
void sort_data_files(DataFileList& list);
// read_config_file, else list_data_files (sorted when the family says so).
int find_data_files(Platform& p, const DataFileFamily& family, DataFileList& list);

}  // namespace qu
