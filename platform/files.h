// The files the programs see. Names are DOS names relative to the current folder, with
// "\" or "/" as separators; a name is matched case-insensitively when the exact name does
// not exist, and a program file "NAME.EXE" means the native executable `name` (any case).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qu {

class Platform;

class FileSystem {
public:
    explicit FileSystem(std::string current_directory);

    const std::string& current_directory() const { return current_; }
    void set_current_directory(std::string directory) { current_ = std::move(directory); }

    // The native path of an existing entry for `dos_name`, or nothing.
    std::optional<std::string> resolve(const std::string& dos_name) const;
    // The native executable that "NAME.EXE" stands for, whether or not it exists. An empty
    // name throws std::invalid_argument.
    std::string program_path(const std::string& dos_name) const;
    // True when `dos_name` names a regular file that can be opened for reading.
    bool can_open_for_reading(const std::string& dos_name) const;

private:
    std::string current_;
};

// A text file read by line or by character, with Ctrl-Z (26) as its end. A read that
// fails after the file was opened ends the program with a message naming the error.
class TextFile {
public:
    static std::optional<TextFile> open(Platform& platform, const std::string& dos_name);

    // True at the physical end or when the next character is Ctrl-Z.
    bool at_end();
    // The next line without its line end, at most 255 characters (the rest is skipped);
    // nothing when the file is at its end.
    std::optional<std::string> read_line();
    // The next character, nothing at the end.
    std::optional<std::uint8_t> read_char();

private:
    TextFile(Platform& platform, std::FILE* file, std::string name);
    int peek();
    int next();

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    Platform* platform_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::string name_;
};

constexpr std::size_t max_line_length = 255;
constexpr std::uint8_t end_of_file_mark = 26;

}  // namespace qu
