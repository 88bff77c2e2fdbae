// SPDX-License-Identifier: GPL-3.0-or-later
// The double-line frames and boxes. The bottom border is drawn one row up and moved
// down by inserting a row, so the last cell of the screen is never written (that would
// scroll the screen).
#include "console/frames.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console/lines.h"

namespace qu {
namespace {

// Draws frames from the top row down with shared helpers for full-width borders and for the sides
// in columns 1 and 80. The bottom border has to come last, because inserting its row shifts what
// stands below. Boxes take their own corners and share none of these helpers.
void border_row(Platform& p, int row, char left, char right) {
    p.screen.go_to(1, row);
    p.screen.write(static_cast<std::uint8_t>(left));
    p.screen.write(std::string(78, box::horizontal));
    p.screen.write(static_cast<std::uint8_t>(right));
}

void side_rows(Platform& p, int first, int last) {
    for (int row = first; row <= last; ++row) {
        write_at(p, 1, row, std::string(1, box::vertical));
        write_at(p, 80, row, std::string(1, box::vertical));
    }
}

void bottom_border(Platform& p) {
    border_row(p, 24, box::bottom_left, box::bottom_right);
    p.screen.go_to(1, 24);
    // The insertion acts at the cursor, which is why it was put back on row 24. The border moves
    // to row 25 and leaves a new row 24 that needs its sides drawn.
    p.screen.insert_row();
    side_rows(p, 24, 24);
}

}  // namespace

void draw_screen_frame(Platform& p) {
    p.screen.clear();
    border_row(p, 1, box::top_left, box::top_right);
    side_rows(p, 2, 24);
    bottom_border(p);
}

void draw_split_frame(Platform& p) {
    p.screen.clear();
    border_row(p, 1, box::top_left, box::top_right);
    side_rows(p, 2, 13);
    border_row(p, 14, box::left_tee, box::right_tee);
    side_rows(p, 15, 24);
    bottom_border(p);
}

void open_split_screen(Platform& p) {
    p.screen.clear();
    draw_split_frame(p);
    // Leaves the cursor where the upper panel's title begins.
    p.screen.go_to(10, 3);
}

// The corners are inclusive and the inside is not blanked. Box{10, 3, 70, 16} has its sides on
// rows 4 to 15 and its horizontals in columns 11 to 69.
void draw_box(Platform& p, const Box& b) {
    auto horizontal_line = [&](int row, char left, char right) {
        p.screen.go_to(b.left, row);
        p.screen.write(static_cast<std::uint8_t>(left));
        for (int c = b.left + 1; c <= b.right - 1; ++c) p.screen.write(box::horizontal);
        p.screen.write(static_cast<std::uint8_t>(right));
    };
    horizontal_line(b.top, box::top_left, box::top_right);
    for (int row = b.top + 1; row <= b.bottom - 1; ++row) {
        write_at(p, b.left, row, std::string(1, box::vertical));
        write_at(p, b.right, row, std::string(1, box::vertical));
    }
    horizontal_line(b.bottom, box::bottom_left, box::bottom_right);
}

void center_in_box(Platform& p, std::string_view text, int row) {
    // Longer texts are dropped; this also keeps the unsigned subtraction below from wrapping.
    if (text.size() >= 60) return;
    // Centres between columns 10 and 70 whatever box was drawn: 8 characters start at 26 + 10 =
    // 36.
    write_at(p, static_cast<int>(60 - text.size()) / 2 + 10, row, text);
}

}  // namespace qu
