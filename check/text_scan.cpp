// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/text_scan.h"

#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

namespace qu::check {
namespace {

bool is_control(unsigned char ch) {
    return (ch < 32 && ch != '\t' && ch != '\n' && ch != '\r' && ch != end_of_file_mark) || ch == 127;
}

std::string code_point(char32_t ch) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = ch > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex.push_back(digits[(ch >> shift) & 0xF]);
    return "U+" + hex;
}

// Whether bytes after a Ctrl-Z hold text, not just the line ends and further Ctrl-Z an
// old editor leaves at the end.
bool holds_text(std::string_view rest) {
    return rest.find_first_not_of(std::string_view("\r\n\x1A \t", 5)) != std::string_view::npos;
}

// Walks the text chunk by chunk as the drills read it, numbering the lines as they do
// (CR LF, LF or CR ends a line), up to the Ctrl-Z that ends the file.
class TextScan {
public:
    TextScan(const std::string& file, Findings& findings) : file_(file), findings_(findings) {}

    // The next bytes of the file; `more`: others follow.
    void feed(std::string_view bytes, bool more) {
        if (!started_) {
            started_ = true;
            utf8_ = detect_text_encoding(bytes, more) == TextEncoding::utf8;
            if (utf8_ && bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
        }
        if (after_end_mark_) {
            if (holds_text(bytes)) report_text_after_mark();
            return;
        }
        std::string_view text = bytes;
        if (more) text = text.substr(0, whole_utf8_prefix(text));
        const std::size_t used = scan(text);
        scanned_ += text.size();
        if (after_end_mark_ && holds_text(bytes.substr(used + 1))) report_text_after_mark();
        held_.assign(after_end_mark_ ? std::string_view() : bytes.substr(text.size()));
    }
    // Bytes of a character cut by the end of the last chunk, to go before the next.
    std::string take_held() { return std::move(held_); }
    bool done() const { return text_after_mark_reported_; }

    void finish() {
        if (first_invalid_line_ == 0 && first_late_letter_line_ > 0)
            findings_.add(file_, first_late_letter_line_,
                          "a UTF-8 letter after the first 256 KiB, which hold none: the file is read as code page "
                          "437, so each of its UTF-8 letters shows as two or three symbols",
                          "files of mixed encodings");
        if (holds_multibyte_ && first_invalid_line_ > 0)
            findings_.add(file_, first_invalid_line_,
                          "a byte that is not UTF-8 in a file of UTF-8 text: the whole file is read as code page "
                          "437, so each of its UTF-8 letters shows as two or three symbols",
                          "files of mixed encodings");
    }

private:
    void report_text_after_mark() {
        if (text_after_mark_reported_) return;
        text_after_mark_reported_ = true;
        findings_.add(file_, mark_line_, "a Ctrl-Z ends the file here: the drills read nothing after it",
                      "Ctrl-Z before the end");
    }

    // A control code is named once for each line it stands on.
    void control_code(unsigned char ch) {
        if (controls_line_ != line_) {
            controls_line_ = line_;
            controls_seen_.reset();
        }
        const std::size_t bit = ch == 127 ? 32 : ch;
        if (controls_seen_.test(bit)) return;
        controls_seen_.set(bit);
        findings_.add(file_, line_, "the control code " + std::to_string(ch) + " is not text", "control codes");
    }

    // Returns where a Ctrl-Z stopped it, or the length.
    std::size_t scan(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const auto ch = static_cast<unsigned char>(text[at]);
            if (ch == end_of_file_mark) {
                after_end_mark_ = true;
                mark_line_ = line_;
                return at;
            }
            if (ch < 0x80) {
                if (is_control(ch)) control_code(ch);
                if (ch == '\r' || (ch == '\n' && !follows_cr_)) ++line_;
                follows_cr_ = ch == '\r';
                ++at;
                continue;
            }
            follows_cr_ = false;
            const auto decoded = next_utf8(text, at);
            if (!utf8_) {
                // Read as code page 437: one character a byte, whatever UTF-8 sees in it.
                if (decoded) {
                    holds_multibyte_ = true;
                    // The encoding was decided before this letter, from a start without one.
                    if (scanned_ >= text_chunk_size && first_late_letter_line_ == 0) first_late_letter_line_ = line_;
                } else if (first_invalid_line_ == 0) {
                    first_invalid_line_ = line_;
                }
            } else if (!decoded) {
                findings_.add(file_, line_,
                              "a byte that is not UTF-8 (code " + std::to_string(ch) + "); the drills read it as \"?\"",
                              "bytes that are not UTF-8");
            } else if (!unicode_to_cp437(*decoded)) {
                findings_.add(
                    file_, line_,
                    "the letter " + code_point(*decoded) + " has no code page 437 code; the drills read it as \"?\"",
                    "letters without a code page 437 code");
            }
        }
        return text.size();
    }

    const std::string& file_;
    Findings& findings_;
    bool started_ = false;
    bool utf8_ = false;
    int line_ = 1;
    bool follows_cr_ = false;
    bool after_end_mark_ = false;
    int mark_line_ = 0;
    bool text_after_mark_reported_ = false;
    int first_invalid_line_ = 0;  // of a byte that is not UTF-8, in a file read as code page 437
    bool holds_multibyte_ = false;
    std::size_t scanned_ = 0;         // bytes of the chunks before this one
    int first_late_letter_line_ = 0;  // of a UTF-8 letter past the chunk that decided
    int controls_line_ = 0;
    std::bitset<33> controls_seen_;  // on that line: codes 0-31, and 127
    std::string held_;
};

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::string> scan_text_file(const std::string& path, const std::string& shown, Findings& findings) {
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::strerror(errno);
    TextScan scan(shown, findings);
    std::string chunk;
    for (;;) {
        chunk = scan.take_held();
        const std::size_t had = chunk.size();
        chunk.resize(text_chunk_size);
        const std::size_t got = std::fread(chunk.data() + had, 1, text_chunk_size - had, file.get());
        if (std::ferror(file.get())) return std::strerror(errno);
        chunk.resize(had + got);
        const bool more = got == text_chunk_size - had;
        scan.feed(chunk, more);
        if (!more || scan.done()) break;
    }
    scan.finish();
    return std::nullopt;
}

}  // namespace qu::check
