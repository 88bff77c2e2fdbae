// Text files as the programs read them: by line or by character, with Ctrl-Z as their end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qu {

class Platform;

// A text file read by line or by character, with Ctrl-Z (26) as its end. The first read
// takes in the whole file, turning a UTF-8 file into code page 437 (text_encoding.h). A
// read that fails after the file was opened ends the program with a message naming the
// error.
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

private:
    TextFile(Platform& platform, std::FILE* file, std::string name);
    void load();
    int peek();

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    Platform* platform_;
    std::unique_ptr<std::FILE, Closer> file_;  // until the text is loaded
    std::string name_;
    std::string text_;  // code page 437
    std::size_t next_ = 0;
};

constexpr std::size_t max_line_length = 255;
constexpr std::uint8_t end_of_file_mark = 26;

}  // namespace qu
