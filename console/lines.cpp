// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and blanking whole rows.
#include "console/lines.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace qu {

void write_at(Platform& p, int column, int row, std::string_view text) {
    p.screen.go_to(column, row);
    p.screen.write(text);
}

std::string right_aligned(int number, int width) {
    std::string digits = std::to_string(number);
    if (digits.size() >= static_cast<std::size_t>(width)) return digits;
    return std::string(width - digits.size(), ' ') + digits;
}

void clear_row(Platform& p, int row) { write_at(p, 2, row, std::string(77, ' ')); }

void center_line(Platform& p, std::string_view text, int row) {
    write_at(p, 3, row, std::string(75, ' '));
    // Texts longer than the row start in column 1 rather than off the screen.
    int column = std::max(1, static_cast<int>(80 - static_cast<int>(text.size())) / 2);
    write_at(p, column, row, text);
}

void clear_rows_from(Platform& p, int first_row) {
    for (int row = first_row; row <= 23; ++row) write_at(p, 2, row, std::string(78, ' '));
}

}  // namespace qu
