#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/native_files.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"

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

// The encoding is a property of the whole file, so the whole file is read at once.
void TextFile::load() {
    std::string bytes;
    struct stat st{};
    if (::fstat(::fileno(file_.get()), &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, file_.get())) bytes.append(buffer, got);
    if (std::ferror(file_.get())) {
        int err = errno;
        platform_->fail("Error reading " + name_ + ": " + std::strerror(err) + " (error " +
                        std::to_string(err) + ")");
    }
    file_.reset();
    text_ = decode_text_file(std::move(bytes));
}

int TextFile::peek() {
    if (file_) load();
    return next_ < text_.size() ? static_cast<std::uint8_t>(text_[next_]) : -1;
}

bool TextFile::at_end() {
    int c = peek();
    return c < 0 || c == end_of_file_mark;
}

std::optional<std::uint8_t> TextFile::read_char() {
    if (at_end()) return std::nullopt;
    return static_cast<std::uint8_t>(text_[next_++]);
}

std::optional<std::string> TextFile::read_line() {
    if (at_end()) return std::nullopt;
    std::string line;
    for (;;) {
        int c = peek();
        if (c < 0 || c == end_of_file_mark) return line;
        ++next_;
        if (c == '\n') return line;
        if (c == '\r') {
            if (peek() == '\n') ++next_;
            return line;
        }
        if (line.size() < max_line_length) line.push_back(static_cast<char>(c));
    }
}

}  // namespace qu
