// SPDX-License-Identifier: GPL-3.0-or-later
// The screen model on the terminal through ncurses: centred in a larger terminal, a
// notice in its place in a smaller one, only the rows that changed rebuilt, each glyph
// in the terminal's own character set.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "platform/terminal/charset.h"
#include "platform/terminal/row_cache.h"
#include "platform/terminal/screen_layout.h"
#include "platform/text_screen.h"

namespace qu {

constexpr const char* terminal_hung_up_message = "Quintaro: the terminal has hung up.";

class ScreenPainter {
public:
    // Precondition: ncurses has taken the terminal, so its line-drawing set is known.
    // `charset` is the terminal's 8-bit charset, nothing on a UTF-8 terminal.
    explicit ScreenPainter(const SingleByteCharset* charset);

    // Shows `screen`, or the size notice when the terminal is too small for it; true when
    // the screen shows. Throws ProgramEnd when the terminal can no longer be written to.
    bool present(const TextScreen& screen);
    // The next present draws every cell afresh on a cleared terminal (Ctrl-L, a resize,
    // the terminal back from a child or the shell).
    void repaint() { repaint_ = true; }
    bool repaint_pending() const { return repaint_; }

private:
    struct Glyph {
        wchar_t character;
        unsigned attributes;  // the line-drawing set's attribute, where it is used
    };

    void show_size_notice(int rows, int columns);
    short colour_pair(std::uint8_t attribute);

    std::array<Glyph, 256> glyphs_{};
    std::map<std::uint8_t, short> pairs_;
    short next_pair_ = 1;
    RowCache cache_;
    ScreenPlacement placement_;
    bool repaint_ = true;
    bool too_small_ = false;
    int bells_seen_ = 0;
};

}  // namespace qu
