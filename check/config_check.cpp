#include "check/config_check.h"

#include <filesystem>
#include <map>
#include <optional>

#include "verbs/verb_pool.h"

namespace qu::check {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

bool is_folder(Platform& p, const std::string& name) {
    const auto native = p.files.resolve(name);
    std::error_code error;
    return native && std::filesystem::is_directory(*native, error);
}

// What is wrong with an entry's name, or nothing when it names a file the drills read.
std::optional<std::string> name_fault(Platform& p, const DataFileFamily& family, const std::string& name) {
    if (name.empty()) return "an entry without a name; the drills drop it";
    if (auto leaving = entry_leaving_folder(name))
        return "the name " + quoted(name) + " " + std::string(*leaving) +
               ", but an entry names a file in this folder or below it; the drills drop it";
    if (name.find_first_of("*?") != std::string::npos)
        return "the name " + quoted(name) + " holds a wildcard and names no one file; the drills drop it";
    if (is_folder(p, name)) return quoted(name) + " is a folder, not a data file; the drills drop it";
    if (!names_existing_file(p, name)) return "names the missing file " + quoted(name) + "; the drills drop it";
    if (family.prefix == verb_files.prefix && !p.files.can_open_for_reading(verb_file_name(name)))
        return "the verb drills open " + quoted(verb_file_name(name)) + " for " + quoted(name) + ", which is missing";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> check_config_file(Platform& p, TextFile& file, const DataFileFamily& family,
                                           const std::string& name, Findings& findings) {
    std::vector<std::string> opened;
    std::map<std::string, int> listed_at;  // by the name of the file opened
    int entries = 0;
    int number = 0;
    while (auto line = file.read_line()) {
        ++number;
        if (line->empty()) continue;
        if (++entries > max_data_files) {
            findings.add(name, number, "more than 99 entries: the drills ignore this line and those after it");
            break;
        }
        const DataFileEntry entry = config_line_entry(*line);
        const auto comma = line->find(',');
        const std::string written_name = line->substr(0, comma);
        if (written_name.size() > data_file_field_capacity)
            findings.add(name, number, "the name " + quoted(written_name) + " is longer than 35 characters and is cut");
        if (comma != std::string::npos && line->size() - comma - 1 > data_file_field_capacity)
            findings.add(name, number,
                         "the title " + quoted(line->substr(comma + 1)) + " is longer than 35 characters and is cut");
        if (auto fault = name_fault(p, family, entry.name)) {
            findings.add(name, number, *fault);
            continue;
        }
        const std::string file_name = family.prefix == verb_files.prefix ? verb_file_name(entry.name) : entry.name;
        if (auto [first, is_new] = listed_at.emplace(file_name, number); !is_new) {
            findings.add(name, number,
                         quoted(file_name) + " is already listed at line " + std::to_string(first->second));
            continue;
        }
        opened.push_back(file_name);
    }
    if (opened.empty())
        findings.add(name, 0,
                     "names no data file that exists, so the drills list the " + std::string(family.prefix) +
                         "*.DAT files instead");
    return opened;
}

}  // namespace qu::check
