// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace qu {

// Turns the screen's cells into UTF-8, one code page 437 code at a time. screen_dump calls
// row_text for each row and adds the ruler, row numbers and cursor place; columns and rows count
// from 1.
std::string row_text(const TextScreen& screen, int row, int first, int last) {
    if (last == 0 || last > screen.width()) last = screen.width();
    std::string out;
    for (int c = first; c <= last; ++c) append_utf8(out, cp437_to_unicode(screen.cell(c, row).code));
    return out;
}

std::string screen_dump(const TextScreen& screen) {
    // Four blanks match the width of the "%2d |" row prefix, which keeps the ruler over its
    // columns.
    std::string ruler_tens = "    ", ruler_units = "    ";
    for (int c = 1; c <= screen.width(); ++c) {
        // Column 20 shows "2" above "0"; columns between the tens stay blank in this row.
        ruler_tens += c % 10 == 0 ? static_cast<char>('0' + (c / 10) % 10) : ' ';
        ruler_units += static_cast<char>('0' + c % 10);
    }
    std::string out = ruler_tens + "\n" + ruler_units + "\n";
    for (int r = 1; r <= screen_rows; ++r) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d |", r);
        out += number + row_text(screen, r) + "|\n";
    }
    out += "cursor at column " + std::to_string(screen.cursor_column()) + ", row " +
           std::to_string(screen.cursor_row()) + "\n";
    return out;
}

}  // namespace qu
