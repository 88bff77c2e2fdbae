// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's own character set when its locale is not UTF-8 (ISO-8859-1, -15 and
// their kin): which character each byte stands for, and how each code page 437 glyph is
// shown there. Pure routines over a table that start-up fills from the locale.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace qu {

class SingleByteCharset {
public:
    static constexpr char32_t no_character = 0xFFFFFFFF;

    // `characters[b]` is the character byte b stands for, or `no_character`.
    explicit SingleByteCharset(const std::array<char32_t, 256>& characters) : characters_(characters) {}

    std::optional<char32_t> character(std::uint8_t byte) const;
    std::optional<std::uint8_t> byte(char32_t ch) const;

private:
    std::array<char32_t, 256> characters_;
};

// How one cell is written: a character the terminal's charset holds, or a symbol of the
// terminal's line-drawing set, named by its VT100 letter (q a horizontal line, x a
// vertical one, l k m j the corners ...), as ncurses' acs_map knows it.
struct TerminalGlyph {
    char32_t character = U' ';
    char line_drawing = 0;  // 0: write `character`
    bool operator==(const TerminalGlyph&) const = default;
};

// The glyph for a code page 437 code. `charset` is nothing on a UTF-8 terminal, which
// shows every glyph as it is. On an 8-bit terminal lines and blocks come from the
// line-drawing set; a character the charset lacks shows as its nearest plain letter, or
// "?"; and no byte 0x80-0x9F is ever chosen, since such a terminal takes those for
// control codes.
TerminalGlyph terminal_glyph(std::uint8_t code, const SingleByteCharset* charset);

}  // namespace qu
