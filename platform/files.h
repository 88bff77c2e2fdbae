// SPDX-License-Identifier: GPL-3.0-or-later
// Text files as the programs read them: by line or by character, with Ctrl-Z as their end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qu {

class Platform;

// A text file read by line or by character, with Ctrl-Z (26) as its end. The file is read
// in chunks of bounded size, so a file of any size costs the same memory; its encoding is
// decided from its first chunk (text_encoding.h) and a UTF-8 file reads as code page 437.
// A file whose first read fails reads as empty, like a file that cannot be opened; a read
// that fails later ends the program with a message naming the error.
class TextFile {
public:
    static std::optional<TextFile> open(Platform& platform, const std::string& dos_name);

    // True at the physical end or when the next character is Ctrl-Z.
    bool at_end();
    // The next line without its line end (CR LF, LF or CR), at most 255 characters (the
    // rest is skipped); nothing when the file is at its end.
    std::optional<std::string> read_line();
    // The next character, nothing at the end.
    std::optional<std::uint8_t> read_char();

    // The number of the line the next character stands on, from 1: what the readers give
    // as the place of what they read.
    int line_number() const { return line_number_; }
    // The length the line last returned by read_line had in the file, before the cut.
    std::size_t last_line_length() const { return last_line_length_; }

private:
    TextFile(Platform& platform, std::FILE* file, std::string name);
    // Makes `text_` hold the next decoded chunk; false at the physical end.
    bool fill();
    int peek();
    void step(std::uint8_t ch);

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    Platform* platform_;
    std::unique_ptr<std::FILE, Closer> file_;  // until its last byte is read
    std::string name_;
    bool started_ = false;
    bool utf8_ = false;
    std::string pending_;  // bytes of a UTF-8 character cut by the end of a chunk
    std::string text_;     // code page 437: the chunk being read
    std::size_t next_ = 0;
    int line_number_ = 1;
    bool after_cr_ = false;
    std::size_t last_line_length_ = 0;
};

constexpr std::size_t max_line_length = 255;
constexpr std::uint8_t end_of_file_mark = 26;

}  // namespace qu
