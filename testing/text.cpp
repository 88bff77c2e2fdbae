// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/text.h"

namespace qu::testing {

// Builds repeated text and key codes, and cuts UTF-8 rows by character.
std::string repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The braces build the string from two chars; a plain literal would stop at the leading 0.
std::string extended_key(std::uint8_t scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

std::string utf8_columns(std::string_view utf8_row, int first, int last) {
    std::string out;
    int column = 0;
    for (char byte : utf8_row) {
        // Bytes of the form 10xxxxxx continue a character: "é" (C3 A9) advances the column once.
        bool starts_character = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (starts_character) ++column;
        if (column > last) break;
        if (column >= first) out += byte;
    }
    return out;
}

}  // namespace qu::testing
