#include "platform/text_encoding.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace qu {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr char end_of_text = 26;  // Ctrl-Z

std::uint8_t byte_at(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// The character whose UTF-8 starts at `at`, moving `at` past it; nothing for a byte that
// does not start a well-formed sequence (overlong forms and surrogates included), with
// `at` moved past that byte alone.
std::optional<char32_t> next_utf8(std::string_view bytes, std::size_t& at) {
    std::uint8_t lead = byte_at(bytes, at++);
    if (lead < 0x80) return lead;
    std::size_t extra;
    char32_t ch;
    // The smallest second byte that avoids an overlong form, and the largest one that
    // stays below the surrogates and U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, ch = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, ch = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, ch = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (at + extra > bytes.size()) return std::nullopt;
    for (std::size_t k = 0; k < extra; ++k) {
        std::uint8_t next = byte_at(bytes, at + k);
        if (next < (k == 0 ? low : 0x80) || next > (k == 0 ? high : 0xBF)) return std::nullopt;
        ch = (ch << 6) | (next & 0x3Fu);
    }
    at += extra;
    return ch;
}

bool is_utf8_with_multibyte(std::string_view text) {
    bool multibyte = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        if (!next_utf8(text, at)) return false;
        if (at - start > 1) multibyte = true;
    }
    return multibyte;
}

// Control codes stay as they are: line ends, tabs and Ctrl-Z keep their meaning.
char cp437_of(char32_t ch) {
    if (ch < 32 || ch == 127) return static_cast<char>(ch);
    auto code = unicode_to_cp437(ch);
    return code ? static_cast<char>(*code) : '?';
}

}  // namespace

TextEncoding detect_text_encoding(std::string_view bytes) {
    if (bytes.starts_with(byte_order_mark)) return TextEncoding::utf8;
    return is_utf8_with_multibyte(bytes.substr(0, bytes.find(end_of_text))) ? TextEncoding::utf8
                                                                            : TextEncoding::cp437;
}

std::string decode_text_file(std::string_view bytes) {
    if (detect_text_encoding(bytes) == TextEncoding::cp437) return std::string(bytes);
    if (bytes.starts_with(byte_order_mark)) bytes.remove_prefix(byte_order_mark.size());
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        auto ch = next_utf8(bytes, at);
        text.push_back(ch ? cp437_of(*ch) : '?');
    }
    return text;
}

}  // namespace qu
