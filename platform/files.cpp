#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/native_files.h"
#include "platform/platform.h"

namespace qu {

std::optional<TextFile> TextFile::open(Platform& platform, const std::string& dos_name) {
    auto path = platform.files.resolve(dos_name);
    if (!path) return std::nullopt;
    int fd = native::open_regular_file(*path);
    if (fd < 0) return std::nullopt;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return std::nullopt;
    }
    return TextFile(platform, f, dos_name);
}

TextFile::TextFile(Platform& platform, std::FILE* file, std::string name)
    : platform_(&platform), file_(file), name_(std::move(name)) {}

int TextFile::next() {
    // The file is read by one thread only: the unlocked form keeps a read of tens of
    // thousands of short fields fast.
    int c = getc_unlocked(file_.get());
    if (c == EOF && std::ferror(file_.get())) {
        int err = errno;
        platform_->fail("Error reading " + name_ + ": " + std::strerror(err) + " (error " +
                        std::to_string(err) + ")");
    }
    return c;
}

int TextFile::peek() {
    int c = next();
    if (c != EOF) std::ungetc(c, file_.get());
    return c;
}

bool TextFile::at_end() {
    int c = peek();
    return c == EOF || c == end_of_file_mark;
}

std::optional<std::uint8_t> TextFile::read_char() {
    // One read per character; a Ctrl-Z goes back so that the file stays at its end.
    int c = next();
    if (c == EOF) return std::nullopt;
    if (c == end_of_file_mark) {
        std::ungetc(c, file_.get());
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(c);
}

std::optional<std::string> TextFile::read_line() {
    if (at_end()) return std::nullopt;
    std::string line;
    for (;;) {
        int c = peek();
        if (c == EOF || c == end_of_file_mark) return line;
        next();
        if (c == '\n') return line;
        if (c == '\r') {
            if (peek() == '\n') next();
            return line;
        }
        if (line.size() < max_line_length) line.push_back(static_cast<char>(c));
    }
}

}  // namespace qu
