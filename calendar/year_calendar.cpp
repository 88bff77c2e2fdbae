// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/year_calendar.h"

#include <string>

#include "console/accent.h"
#include "console/screen_kit.h"

namespace qu {
namespace {

constexpr int grid_top = 3, grid_bottom = 11, number_row = 6, star_row = 8, question_row = 9;

// The vertical line k (0-12) stands in column 6k + 3; cell i lies between lines i - 1
// and i, and its two-column number and its three-column marks start in column 6i - 1.
int line_column(int k) { return 6 * k + 3; }
int mark_column(int month) { return 6 * month - 1; }

}  // namespace

void draw_year_calendar(Platform& p) {
    p.screen.clear();
    center_line(p, std::string("EL A") + cp::N_tilde + "O", 2);
    write_at(p, line_column(0), grid_top, box::top_left + std::string(71, box::horizontal) + box::top_right);
    write_at(p, line_column(0), grid_bottom, box::bottom_left + std::string(71, box::horizontal) + box::bottom_right);
    for (int k = 0; k <= 12; ++k) {
        int column = line_column(k);
        if (k >= 1 && k <= 11) {
            write_at(p, column, grid_top, std::string(1, box::down_tee));
            write_at(p, column, grid_bottom, std::string(1, box::up_tee));
        }
        for (int row = grid_top + 1; row < grid_bottom; ++row) write_at(p, column, row, std::string(1, box::vertical));
    }
    for (int month = 1; month <= 12; ++month) write_at(p, mark_column(month), number_row, right_aligned(month, 2));
}

void mark_asked_month(Platform& p, int month) {
    write_at(p, mark_column(month), star_row, "***");
    write_at(p, mark_column(month), question_row, " ? ");
}

void clear_month_marks(Platform& p, int month) {
    write_at(p, mark_column(month), star_row, "   ");
    write_at(p, mark_column(month), question_row, "   ");
}

}  // namespace qu
