// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <utility>

#include "platform/cp437.h"
#include "platform/native_files.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"

namespace qu {

// Hands out a file's text in code page 437, by character or by line. open resolves the DOS name
// and wraps the descriptor; the first fill settles the encoding for the whole file, and later ones
// convert chunk by chunk. Readers look through peek, which refills when the chunk is used up, and
// advance through step, which keeps the line count. end_of_file_mark is never stepped over, so
// reading stays ended there.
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

// The readers take a line or a character at a time, so only one chunk is held: a list
// far larger than the memory reads like a short one, and reading stops where they stop.
bool TextFile::fill() {
    text_.clear();
    next_ = 0;
    while (file_ && text_.empty()) {
        std::string bytes = std::move(pending_);
        pending_.clear();
        const std::size_t had = bytes.size();
        bytes.resize(text_chunk_size);
        const std::size_t got = std::fread(bytes.data() + had, 1, text_chunk_size - had, file_.get());
        bytes.resize(had + got);
        if (std::ferror(file_.get())) {
            // Taken before any other call can overwrite errno.
            const int err = errno;
            // Nothing read yet: the file is passed over like one that cannot be opened.
            if (!started_) {
                file_.reset();
                return false;
            }
            platform_->fail("Error reading " + name_ + ": " + std::strerror(err) + " (error " + std::to_string(err) +
                            ")");
        }
        // Errors are ruled out above, so a short read means the end of the file.
        const bool more = got == text_chunk_size - had;
        if (!more) file_.reset();
        std::string_view view = bytes;
        if (!started_) {
            started_ = true;
            utf8_ = detect_text_encoding(view, more) == TextEncoding::utf8;
            if (view.starts_with(byte_order_mark)) view.remove_prefix(byte_order_mark.size());
        }
        if (!utf8_) {
            text_.assign(view);
            continue;
        }
        // A character cut by the chunk's end waits in pending_ for the next read; at the end of
        // the file nothing more can complete it, so the rest is converted as it is.
        const std::size_t whole = more ? whole_utf8_prefix(view) : view.size();
        pending_.assign(view.substr(whole));
        text_ = utf8_to_cp437(view.substr(0, whole));
    }
    return !text_.empty();
}

int TextFile::peek() {
    if (next_ >= text_.size() && !fill()) return -1;
    return static_cast<std::uint8_t>(text_[next_]);
}

void TextFile::step(std::uint8_t ch) {
    ++next_;
    // CR LF counts once: the CR adds the line and after_cr_ keeps the LF from adding another.
    if (ch == '\r' || (ch == '\n' && !after_cr_)) ++line_number_;
    after_cr_ = ch == '\r';
}

bool TextFile::at_end() {
    int c = peek();
    return c < 0 || c == end_of_file_mark;
}

std::optional<std::uint8_t> TextFile::read_char() {
    if (at_end()) return std::nullopt;
    const auto ch = static_cast<std::uint8_t>(text_[next_]);
    step(ch);
    return ch;
}

std::optional<std::string> TextFile::read_line() {
    if (at_end()) return std::nullopt;
    std::string line;
    last_line_length_ = 0;
    for (;;) {
        int c = peek();
        if (c < 0 || c == end_of_file_mark) return line;
        step(static_cast<std::uint8_t>(c));
        if (c == '\n') return line;
        if (c == '\r') {
            // peek refills if needed, so a CR LF split between two chunks still ends one line.
            if (peek() == '\n') step('\n');
            return line;
        }
        // Counts the full length while line stops growing at max_line_length, so a cut shows as
        // last_line_length_ exceeding the size of the returned line.
        ++last_line_length_;
        if (line.size() < max_line_length) line.push_back(static_cast<char>(c));
    }
}

}  // namespace qu
