// SPDX-License-Identifier: GPL-3.0-or-later
// The files the programs see, as the PC saw them: drives A: to Z:, each mapped to a native
// folder and keeping its own current directory, and DOS names relative to the current
// drive and directory. A name is "X:\a\b", "X:a", "\a" or "a", with "\" or "/" as
// separators; each component is matched case-insensitively when the exact name does not
// exist. A program file "NAME.EXE" means the native executable `name` (any case) in the
// programs folder, the folder of the running program.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qu {

// One entry found by a directory search.
struct DirectoryEntry {
    std::string name;           // code page 437, in capitals
    bool regular_file = false;  // false for folders, devices, pipes ...
};

constexpr int drive_count = 26;  // A = 0 ... Z = 25

class FileSystem {
public:
    // C: is the native root "/" and the only drive; `current_directory` is the native
    // absolute folder that is current on it.
    explicit FileSystem(std::string current_directory);

    // Maps drive `letter` (A-Z, either case) to the native folder `root`; the drive's
    // current directory becomes its root.
    void map_drive(char letter, std::string root);
    bool drive_exists(int drive) const;
    int current_drive() const { return current_drive_; }
    // Makes `drive` current; a drive that does not exist, or one outside A-Z, leaves the
    // current drive as it is.
    void select_drive(int drive);
    // The current directory of a drive as "X:\path" in its native case; nothing for a
    // drive that does not exist.
    std::optional<std::string> drive_directory(char letter) const;
    // The current directory of the current drive, "X:\path".
    std::string dos_directory() const;
    // Makes an existing directory current on its drive; a path with a drive letter also
    // makes that drive current. False, and nothing changed, when it is not a directory.
    bool change_directory(const std::string& dos_path);

    // The native folder that is current (children start in it).
    const std::string& current_directory() const;
    // Sets the current drive's directory to the native folder `directory`, which lies
    // under the drive's root.
    void set_current_directory(std::string directory);

    // The native path of an existing entry for `dos_name`, or nothing.
    std::optional<std::string> resolve(const std::string& dos_name) const;

    // The native folder that holds the suite's programs: the running program's own, as
    // the terminal's start sets it; until then the folder current at start.
    void set_programs_folder(std::string folder);
    // The entry of the programs folder that program file `dos_name` ("NAME.EXE", no path)
    // stands for, whatever its type, or nothing.
    std::optional<std::string> find_program(const std::string& dos_name) const;
    // The native executable that `dos_name` stands for, whether or not it exists. An empty
    // name throws std::invalid_argument.
    std::string program_path(const std::string& dos_name) const;
    // True when program file `dos_name` is a regular file that can be opened for reading.
    bool program_file_readable(const std::string& dos_name) const;
    // True when `dos_name` names a regular file that can be opened for reading.
    bool can_open_for_reading(const std::string& dos_name) const;

    // The entries of a directory whose names match `pattern` ("QCJ*.DAT", "WORDS\*.*"):
    // the pattern's last component and each name are split at their last ".", and "*"
    // and "?" match within each half, ignoring case. Ascending order of the native names;
    // never "." or ".."; names that are not UTF-8, have no code page 437 form or hold a
    // "\" are left out. Empty when the directory does not exist.
    std::vector<DirectoryEntry> search(const std::string& pattern) const;

private:
    struct Drive {
        std::string root;     // native, no trailing "/" except for "/" itself
        std::string current;  // native, at or under root
    };
    struct Place {
        int drive;
        std::string native;
    };
    // Where a DOS path leads: its drive and the native path of an existing entry.
    std::optional<Place> locate(const std::string& dos_path) const;

    std::array<std::optional<Drive>, drive_count> drives_;
    std::string programs_folder_;
    int current_drive_ = 2;
};

}  // namespace qu
