// SPDX-License-Identifier: GPL-3.0-or-later
// The cells last handed to ncurses, row by row, so that a wait during a countdown
// rebuilds only the row that changed instead of all 2,000 cells.
#pragma once

#include <array>

#include "platform/text_screen.h"

namespace qu {

class RowCache {
public:
    using Row = std::array<Cell, max_screen_columns>;

    // True when `row` (0 to 24) must be drawn: it differs from what was stored for it, or
    // everything was forgotten since. Stores it.
    bool changed(int row, const Row& cells);
    // After a repaint, a resize or a hand-over every row is drawn again.
    void forget() { valid_.fill(false); }

private:
    std::array<Row, screen_rows> rows_{};
    std::array<bool, screen_rows> valid_{};
};

}  // namespace qu
