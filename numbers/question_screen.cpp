// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/question_screen.h"

#include <algorithm>
#include <string>

#include "console/drill_kit.h"

namespace qu {

void center_line_40(Platform& p, std::string_view text, int row) {
    write_at(p, 3, row, std::string(35, ' '));
    int column = std::max(1, (40 - static_cast<int>(text.size())) / 2);
    write_at(p, column, row, text);
}

void flash_line(Platform& p, std::string_view text, int row) {
    center_line_40(p, text, row);
    hold_then_delete_row(p);
}

void draw_number_line(Platform& p, int value, int scale, int row) {
    std::string scale_text;
    for (int digit = 0; digit <= 9; ++digit) scale_text += std::to_string(digit) + "==";
    scale_text += scale == 10 ? "10" : "100";
    write_at(p, 3, row, scale_text);
    // Digit k stands three columns after digit k - 1. On the 100 scale it means 10k, and
    // 10k+1..10k+4 point at the first = after it, 10k+5..10k+9 at the second.
    int offset = scale == 10 ? 3 * value : value / 10 + value / 5 + (value % 10 > 0 ? 1 : 0);
    write_at(p, 3 + offset, row + 1, "^");
}

}  // namespace qu
