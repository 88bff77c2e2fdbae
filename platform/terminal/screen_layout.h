// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 80 x 25 screen sits on a terminal of any size, and what the terminal shows
// when it is too small for it. Pure routines, tested from tables.
#pragma once

#include <string>
#include <vector>

namespace qu {

struct ScreenPlacement {
    bool fits = false;
    // The terminal row and column (from 0) where the 80 x 25 area starts, and the column
    // of the screen's first cell: a 40-column screen sits in the middle of the 80.
    int top = 0;
    int left = 0;
    int screen_left = 0;
    bool operator==(const ScreenPlacement&) const = default;
};

ScreenPlacement place_screen(int terminal_rows, int terminal_columns, int screen_width);

// The notice shown in place of the screen, each sentence wrapped between words to the
// terminal's width, so that a narrow terminal still shows it whole.
std::vector<std::string> size_notice_lines(int terminal_rows, int terminal_columns);

}  // namespace qu
