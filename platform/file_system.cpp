// SPDX-License-Identifier: GPL-3.0-or-later
// Drives, current directories, DOS paths and directory searches over the native tree.
#include "platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

#include "platform/native_files.h"
#include "platform/wildcard.h"

namespace qu {
namespace {

// Translates DOS names into paths of native entries and back. Each drive holds a native root and a
// current folder; locate walks a DOS path component by component from one of the two, and resolve,
// change_directory and search build on it. Program names skip that walk and are looked up in
// programs_folder_ alone. find_entry matches names for both routes, while dos_path_on turns a
// native folder back into DOS form. current_drive_ has to stay on an existing drive, because the
// methods that answer for the current drive use its entry directly.
bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Either case gives the same number, 'c' and 'C' both 2; callers test is_letter first, so the
// result stays within 0 to 25.
int drive_number(char letter) { return std::toupper(static_cast<unsigned char>(letter)) - 'A'; }

// Native folders are kept without a trailing "/" (except "/" itself) so that the DOS
// form and the parent of a folder follow from the text alone.
std::string trimmed_folder(std::string folder) {
    if (folder.empty() || folder.front() != '/') return "/";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool is_program_name(const std::string& name) {
    // More than four characters: a bare ".EXE" does not count, so cutting the extension never
    // leaves an empty name.
    return name.size() > 4 && native::dos_upper(name.substr(name.size() - 4)) == ".EXE";
}

std::string parent_of(const std::string& folder) {
    auto slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

// The entry of `folder` named `name`: the exact name when it exists, else the first
// (by native name) whose DOS form equals the name's capitals.
std::optional<std::string> find_entry(const std::string& folder, const std::string& name) {
    std::string exact = native::join(folder, name);
    if (native::exists(exact)) return exact;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::string wanted = native::dos_upper(name);
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(dir)) {
        std::string entry = e->d_name;
        // Keeping the smallest name makes the choice independent of readdir's order: asked for
        // "notes" with "Notes" and "NOTES" present, "NOTES" wins.
        if (entry == "." || entry == ".." || (best && *best <= entry)) continue;
        if (native::dos_form(entry) == wanted && native::exists(native::join(folder, entry))) best = entry;
    }
    ::closedir(dir);
    if (!best) return std::nullopt;
    return native::join(folder, *best);
}

// The DOS form "X:\path" of the native `folder`, which lies at or under `root`, the root
// of `drive`.
std::string dos_path_on(int drive, const std::string& root, const std::string& folder) {
    std::string below_root;
    // Cuts off the root and its slash; "/" is its own slash, hence 1. For root "/srv/d" and folder
    // "/srv/d/WORDS" the cut is 7, leaving "WORDS". With folder equal to "/srv/d" the cut would
    // lie beyond the end and substr would throw, so equal texts skip it.
    if (folder != root) below_root = folder.substr(root == "/" ? 1 : root.size() + 1);
    for (char& c : below_root)
        if (c == '/') c = '\\';
    return std::string(1, static_cast<char>('A' + drive)) + ":\\" + below_root;
}

// A program file's native name: "QU_SEMAN.EXE" is "qu_seman".
std::string native_program_name(const std::string& dos_name) {
    std::string name = dos_name;
    if (is_program_name(name)) name.resize(name.size() - 4);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool readable_regular_file(const std::string& native_path) {
    int fd = native::open_regular_file(native_path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

FileSystem::FileSystem(std::string current_directory) {
    drives_[2] = Drive{"/", trimmed_folder(std::move(current_directory))};
    // A copy, so later changes of C:'s directory do not move the programs folder.
    programs_folder_ = drives_[2]->current;
}

void FileSystem::set_programs_folder(std::string folder) { programs_folder_ = trimmed_folder(std::move(folder)); }

void FileSystem::map_drive(char letter, std::string root) {
    if (!is_letter(letter)) return;
    std::string folder = trimmed_folder(std::move(root));
    // Mapping a letter again replaces its root and resets its current directory; on the current
    // drive that changes where relative names start.
    drives_[drive_number(letter)] = Drive{folder, folder};
}

bool FileSystem::drive_exists(int drive) const {
    return drive >= 0 && drive < drive_count && drives_[drive].has_value();
}

void FileSystem::select_drive(int drive) {
    if (drive_exists(drive)) current_drive_ = drive;
}

std::optional<std::string> FileSystem::drive_directory(char letter) const {
    if (!is_letter(letter) || !drive_exists(drive_number(letter))) return std::nullopt;
    const Drive& drive = *drives_[drive_number(letter)];
    return dos_path_on(drive_number(letter), drive.root, drive.current);
}

void FileSystem::set_home_folder(std::string folder) {
    // Empty means no home and is kept as it is, since trimmed_folder would turn it into "/".
    home_ = folder.empty() ? folder : trimmed_folder(std::move(folder));
}

std::optional<std::string> FileSystem::home_directory() const {
    if (home_.empty()) return std::nullopt;
    auto holds_home = [&](int drive) {
        if (!drive_exists(drive)) return false;
        const std::string& root = drives_[drive]->root;
        // The added "/" keeps root "/srv/d" from claiming "/srv/data"; root "/" is tested apart
        // because the added slash would make it "//".
        return root == "/" || home_ == root || home_.starts_with(root + "/");
    };
    // C: is preferred; the others are tried from A: upward only when it does not hold the home
    // folder.
    int drive = 2;
    if (!holds_home(drive)) {
        drive = 0;
        while (drive < drive_count && !holds_home(drive)) ++drive;
        if (drive == drive_count) return std::nullopt;
    }
    return dos_path_on(drive, drives_[drive]->root, home_);
}

std::string FileSystem::dos_directory() const { return *drive_directory(static_cast<char>('A' + current_drive_)); }

const std::string& FileSystem::current_directory() const { return drives_[current_drive_]->current; }

void FileSystem::set_current_directory(std::string directory) {
    // dos_path_on cuts the drive's root off this text by length, so it has to lie at or under that
    // root.
    drives_[current_drive_]->current = trimmed_folder(std::move(directory));
}

std::optional<FileSystem::Place> FileSystem::locate(const std::string& dos_path) const {
    std::string_view rest = dos_path;
    int drive = current_drive_;
    if (rest.size() >= 2 && rest[1] == ':' && is_letter(rest[0])) {
        drive = drive_number(rest[0]);
        rest.remove_prefix(2);
    }
    if (!drive_exists(drive)) return std::nullopt;
    const Drive& d = *drives_[drive];
    // A leading separator starts at the root, anything else at that drive's own current directory:
    // "D:a" continues from where D: stands, whichever drive is current.
    std::string path = !rest.empty() && is_separator(rest.front()) ? d.root : d.current;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !is_separator(rest[end])) ++end;
        std::string component(rest.substr(0, end));
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        // Doubled separators leave empty components. An empty path never enters the loop and
        // yields the current directory, which search relies on.
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            // ".." is taken logically and never leaves the drive's root.
            if (path != d.root) path = parent_of(path);
            continue;
        }
        // "NAME.EXE" stands for the native executable without an extension.
        if (rest.empty() && is_program_name(component)) component.resize(component.size() - 4);
        auto next = find_entry(path, component);
        // Components are looked up from left to right, so "NONE\.." fails when NONE does not
        // exist, although the ".." would undo it.
        if (!next) return std::nullopt;
        path = *next;
    }
    return Place{drive, path};
}

bool FileSystem::change_directory(const std::string& dos_path) {
    // locate would answer an empty path with the current directory, and the call would count as a
    // success.
    if (dos_path.empty()) return false;
    auto place = locate(dos_path);
    if (!place || !native::is_directory(place->native)) return false;
    // State changes only after both checks have passed, so a failed call leaves drive and
    // directory alone.
    drives_[place->drive]->current = place->native;
    current_drive_ = place->drive;
    return true;
}

std::optional<std::string> FileSystem::resolve(const std::string& dos_name) const {
    if (dos_name.empty()) return std::nullopt;
    auto place = locate(dos_name);
    if (!place) return std::nullopt;
    return place->native;
}

std::optional<std::string> FileSystem::find_program(const std::string& dos_name) const {
    if (dos_name.empty()) return std::nullopt;
    return find_entry(programs_folder_, native_program_name(dos_name));
}

std::string FileSystem::program_path(const std::string& dos_name) const {
    if (dos_name.empty()) throw std::invalid_argument("program_path: an empty name names no program");
    if (auto path = find_program(dos_name)) return *path;
    // With no entry found, the lower-case name is joined to the folder, so a caller gets a path
    // even for a missing program.
    return native::join(programs_folder_, native_program_name(dos_name));
}

bool FileSystem::program_file_readable(const std::string& dos_name) const {
    auto path = find_program(dos_name);
    return path && readable_regular_file(*path);
}

bool FileSystem::can_open_for_reading(const std::string& dos_name) const {
    auto path = resolve(dos_name);
    return path && readable_regular_file(*path);
}

// Names in ascending order of the native names: readdir's order is arbitrary, and the
// numbers a learner picks files by must not change from one run to the next.
std::vector<DirectoryEntry> FileSystem::search(const std::string& pattern) const {
    // The folder part ("X:", "WORDS\", "\") is a path; the rest is the wildcard.
    std::size_t cut = pattern.find_last_of("\\/");
    // "D:*.DAT" has no separator, so the colon ends the folder part: "D:" and "*.DAT".
    if (cut == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') cut = 1;
    // The separator stays with the folder: "\*.DAT" must give "\", the root, since an empty folder
    // means the current directory.
    std::string folder = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
    std::string wildcard = native::dos_upper(cut == std::string::npos ? pattern : pattern.substr(cut + 1));

    auto place = locate(folder);
    if (!place) return {};
    DIR* dir = ::opendir(place->native.c_str());
    if (!dir) return {};
    std::vector<std::pair<std::string, DirectoryEntry>> found;
    while (const dirent* e = ::readdir(dir)) {
        std::string native_name = e->d_name;
        if (native_name == "." || native_name == "..") continue;
        auto name = native::dos_form(native_name);
        if (!name || !matches_wildcard(wildcard, *name)) continue;
        // The type is asked of the native name, because the DOS form may differ from it in case.
        bool regular = native::is_regular_file(native::join(place->native, native_name));
        found.push_back({native_name, DirectoryEntry{*name, regular}});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DirectoryEntry> entries;
    entries.reserve(found.size());
    for (auto& f : found) entries.push_back(std::move(f.second));
    return entries;
}

}  // namespace qu
