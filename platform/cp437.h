// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437, the PC's character set, against Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qu {

// The glyph the PC shows for a code; codes 1-31 and 127 are pictures, not control codes,
// and code 0 shows as a blank.
char32_t cp437_to_unicode(std::uint8_t code);
// The code of a character typed or read as Unicode; nothing when code page 437 lacks it.
// Control characters are not glyphs here: only 32-126 and 128-255 are answered.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

// UTF-8 of a code page 437 text, for tests, messages and the terminal.
std::string cp437_to_utf8(std::string_view text);
// Code page 437 of a UTF-8 text; characters without a code, and bytes that are not
// UTF-8, become '?'. Control codes stay as they are.
std::string utf8_to_cp437(std::string_view text);
void append_utf8(std::string& out, char32_t ch);
// The character whose UTF-8 starts at `at` (before the end of `text`), moving `at` past
// it; nothing for a byte that does not start a well-formed sequence, `at` then moved past
// that byte alone.
std::optional<char32_t> next_utf8(std::string_view text, std::size_t& at);
// Code page 437 of a UTF-8 text when every character has a code; nothing when the text
// is not valid UTF-8 or holds a character (a control code among them) without one.
std::optional<std::string> utf8_to_cp437_exact(std::string_view text);
// The capital of a code page 437 letter: a-z and the accented letters that have a capital
// in the code page (é É, ñ Ñ, ü Ü ...); every other code is its own capital.
std::uint8_t cp437_upper(std::uint8_t code);

}  // namespace qu
