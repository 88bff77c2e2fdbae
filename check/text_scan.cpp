#include "check/text_scan.h"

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

// Walks the text as the drills read it, one character at a time, numbering the lines as
// they do (CR LF, LF or CR ends a line), up to the Ctrl-Z that ends the file.
class LineWalk {
public:
    LineWalk(const std::string& file, Findings& findings) : file_(file), findings_(findings) {}

    int line() const { return line_; }
    // A line end, or another character of the line.
    void see(unsigned char ch, bool follows_cr) {
        if (ch == '\n' && follows_cr) return;
        if (ch == '\n' || ch == '\r') {
            end_line();
            return;
        }
        ++length_;
    }
    void end_line() {
        if (length_ > max_line_length)
            findings_.add(file_, line_,
                          "a line of " + std::to_string(length_) + " characters: the drills read the first 255");
        length_ = 0;
        ++line_;
    }

private:
    const std::string& file_;
    Findings& findings_;
    int line_ = 1;
    std::size_t length_ = 0;
};

// Whether the bytes after a Ctrl-Z hold text, not just the line ends and further Ctrl-Z
// an old editor leaves at the end.
bool text_follows(std::string_view rest) {
    return rest.find_first_not_of(std::string_view("\r\n\x1A \t", 5)) != std::string_view::npos;
}

}  // namespace

void scan_text(std::string_view bytes, const std::string& file, Findings& findings) {
    const bool utf8 = detect_text_encoding(bytes) == TextEncoding::utf8;
    std::string_view text = bytes;
    if (utf8 && text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

    LineWalk walk(file, findings);
    bool follows_cr = false;
    int first_invalid_line = 0;  // of a byte that is not UTF-8, in a file read as code page 437
    bool holds_multibyte = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto ch = static_cast<unsigned char>(text[at]);
        if (ch == end_of_file_mark) {
            if (text_follows(text.substr(at + 1)))
                findings.add(file, walk.line(), "a Ctrl-Z ends the file here: the drills read nothing after it");
            break;
        }
        if (ch < 0x80) {
            if (is_control(ch))
                findings.add(file, walk.line(), "the control code " + std::to_string(ch) + " is not text");
            walk.see(ch, follows_cr);
            follows_cr = ch == '\r';
            ++at;
            continue;
        }
        follows_cr = false;
        const std::size_t start = at;
        const auto decoded = next_utf8(text, at);
        if (!utf8) {
            // Read as code page 437: one character a byte, whatever UTF-8 sees in it.
            if (decoded)
                holds_multibyte = true;
            else if (first_invalid_line == 0)
                first_invalid_line = walk.line();
            for (std::size_t byte = start; byte < at; ++byte) walk.see(ch, false);
            continue;
        }
        if (!decoded) {
            findings.add(file, walk.line(),
                         "a byte that is not UTF-8 (code " + std::to_string(ch) + "); the drills read it as \"?\"");
        } else if (!unicode_to_cp437(*decoded)) {
            findings.add(
                file, walk.line(),
                "the letter " + code_point(*decoded) + " has no code page 437 code; the drills read it as \"?\"");
        }
        walk.see('?', false);
    }
    walk.end_line();
    if (holds_multibyte && first_invalid_line > 0)
        findings.add(file, first_invalid_line,
                     "a byte that is not UTF-8 in a file of UTF-8 text: the whole file is read as code page 437, "
                     "so each of its UTF-8 letters shows as two or three symbols");
}

}  // namespace qu::check
