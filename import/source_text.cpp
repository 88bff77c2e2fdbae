// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/source_text.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/text_encoding.h"

namespace qu::import {
namespace {

// Windows-1252's 0x80-0x9F; the rest of its upper half is Latin-1. Unassigned codes
// become U+FFFD.
constexpr std::array<char32_t, 32> windows_1252_high = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Empty text counts as UTF-8. next_utf8 moves `at` past each character it decodes, which is what
// carries the loop on.
bool is_utf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();)
        if (is_ascii(bytes[at]))
            ++at;
        else if (!next_utf8(bytes, at))
            return false;
    return true;
}

std::string from_utf16(std::string_view bytes, bool big_endian) {
    std::string text;
    auto unit = [&](std::size_t at) -> char32_t {
        auto b0 = static_cast<std::uint8_t>(bytes[at]), b1 = static_cast<std::uint8_t>(bytes[at + 1]);
        return big_endian ? char32_t(b0 << 8 | b1) : char32_t(b1 << 8 | b0);
    };
    // An odd byte at the end is dropped, since a unit needs two.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t ch = unit(at);
        if (ch >= 0xD800 && ch < 0xDC00 && at + 3 < bytes.size()) {
            char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each surrogate gives ten bits: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 =
                // U+1F600.
                ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
                // Skips the low half, which is used up; the loop itself steps over the high one.
                at += 2;
            }
        }
        // A surrogate still here had no partner and cannot be written as UTF-8.
        if (ch >= 0xD800 && ch < 0xE000) ch = 0xFFFD;
        append_utf8(text, ch);
    }
    return text;
}

std::string from_windows_1252(std::string_view bytes) {
    std::string text;
    for (char byte : bytes) {
        auto code = static_cast<std::uint8_t>(byte);
        // Only 0x80-0x9F needs the table; byte 0x93 takes entry 19, U+201C. Other bytes are their
        // own code points.
        append_utf8(text, code >= 0x80 && code < 0xA0 ? windows_1252_high[code - 0x80] : char32_t(code));
    }
    return text;
}

// The letter that `base` and the combining mark make, or 0.
char32_t composed(char32_t base, char32_t mark) {
    struct Row {
        char32_t mark, base, letter;
    };
    static constexpr Row rows[] = {
        {0x0301, 'a', U'á'}, {0x0301, 'e', U'é'}, {0x0301, 'i', U'í'}, {0x0301, 'o', U'ó'}, {0x0301, 'u', U'ú'},
        {0x0301, 'A', U'Á'}, {0x0301, 'E', U'É'}, {0x0301, 'I', U'Í'}, {0x0301, 'O', U'Ó'}, {0x0301, 'U', U'Ú'},
        {0x0303, 'n', U'ñ'}, {0x0303, 'N', U'Ñ'}, {0x0308, 'u', U'ü'}, {0x0308, 'U', U'Ü'},
    };
    for (const Row& row : rows)
        if (row.mark == mark && row.base == base) return row.letter;
    return 0;
}

}  // namespace

// The order matters: the marks come first, as they settle the encoding, and Windows-1252 last,
// because that reading accepts every byte and so could not rule anything out.
SourceText decode_source(std::string bytes) {
    const std::string_view view = bytes;
    if (view.starts_with("\xFF\xFE")) return {from_utf16(view.substr(2), false)};
    if (view.starts_with("\xFE\xFF")) return {from_utf16(view.substr(2), true)};
    // The erase changes the bytes under `view`, so the lines below read `bytes`.
    if (view.starts_with(byte_order_mark)) bytes.erase(0, byte_order_mark.size());
    if (is_utf8(bytes)) return {std::move(bytes)};
    return {from_windows_1252(bytes), true};
}

// Holds back one character until the next shows whether it is an accent for it. For n, U+0303, o
// the n waits, becomes ñ, and is written when o arrives.
std::string compose_accents(std::string utf8) {
    // The combining marks U+0300-U+036F all begin with byte CC or CD; most fields hold none.
    if (utf8.find_first_of("\xCC\xCD") == std::string::npos) return utf8;
    std::string text;
    std::optional<char32_t> pending;  // the last character, not yet written
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t ch = next_utf8(utf8, at).value_or(0xFFFD);
        if (pending) {
            if (char32_t letter = composed(*pending, ch)) {
                // The letter stays pending, not written. A second mark finds no row for an
                // accented base, so it is kept as a character of its own.
                pending = letter;
                continue;
            }
            append_utf8(text, *pending);
        }
        pending = ch;
    }
    // The last character has no successor to push it out.
    if (pending) append_utf8(text, *pending);
    return text;
}

}  // namespace qu::import
