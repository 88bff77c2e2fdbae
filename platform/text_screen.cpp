// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qu {

// Holds the cells in one array, row after row, always 80 to a row, so a 40-column mode uses just
// the left half of each. Writing stores a cell at the cursor and moves on, and passing the last
// column leads to line_feed(), which scrolls on the bottom row. at() does no range check and
// relies on the cursor staying on the screen, which go_to() and write() ensure; cell() checks and
// throws.
TextScreen::TextScreen(std::uint8_t start_attribute) : attribute_(start_attribute) {
    for (auto& c : cells_) c = Cell{' ', start_attribute};
}

void TextScreen::set_mode(int mode) {
    mode_ = mode;
    width_ = (mode == 0 || mode == 1) ? 40 : max_screen_columns;
    // This also homes the cursor, which could otherwise stand at column 60 of a 40-column screen.
    clear();
}

void TextScreen::go_to(int column, int row) {
    if (column < 1 || column > width_ || row < 1 || row > screen_rows) return;
    column_ = column;
    row_ = row;
}

// Column 1 of row 2 is index 80, in every mode.
Cell& TextScreen::at(int column, int row) { return cells_[(row - 1) * max_screen_columns + (column - 1)]; }

const Cell& TextScreen::cell(int column, int row) const {
    if (column < 1 || column > width_ || row < 1 || row > screen_rows)
        throw std::out_of_range("no cell at column " + std::to_string(column) + ", row " + std::to_string(row));
    return cells_[(row - 1) * max_screen_columns + (column - 1)];
}

void TextScreen::blank_row(int row) {
    for (int c = 1; c <= max_screen_columns; ++c) at(c, row) = Cell{' ', attribute_};
}

void TextScreen::scroll_up() {
    // Copying forward is sound although the ranges overlap, because the destination starts before
    // the source.
    std::copy(cells_.begin() + max_screen_columns, cells_.end(), cells_.begin());
    blank_row(screen_rows);
}

void TextScreen::line_feed() {
    if (row_ == screen_rows)
        scroll_up();
    else
        ++row_;
}

void TextScreen::write(std::uint8_t code) {
    switch (code) {
        case 7: ++bells_; return;
        case 8:
            if (column_ > 1) --column_;
            return;
        case 10: line_feed(); return;
        case 13: column_ = 1; return;
        default: break;
    }
    at(column_, row_) = Cell{code, attribute_};
    if (++column_ > width_) {
        column_ = 1;
        line_feed();
    }
}

void TextScreen::write(std::string_view text) {
    for (char ch : text) write(static_cast<std::uint8_t>(ch));
}

void TextScreen::clear() {
    for (auto& c : cells_) c = Cell{' ', attribute_};
    column_ = 1;
    row_ = 1;
}

void TextScreen::clear_to_end_of_row() {
    for (int c = column_; c <= width_; ++c) at(c, row_) = Cell{' ', attribute_};
}

void TextScreen::insert_row() {
    // Runs from the bottom up so that each row is copied before it is overwritten; on row 25
    // nothing moves and the row is just blanked.
    for (int r = screen_rows; r > row_; --r) std::copy_n(&at(1, r - 1), max_screen_columns, &at(1, r));
    blank_row(row_);
}

void TextScreen::delete_row() {
    for (int r = row_; r < screen_rows; ++r) std::copy_n(&at(1, r + 1), max_screen_columns, &at(1, r));
    blank_row(screen_rows);
}

void erase_last_character(TextScreen& screen, std::string& line) {
    if (line.empty()) return;
    line.pop_back();
    screen.write(8);
    screen.write(' ');
    // Writing the blank moved the cursor right again, so a second step left is needed.
    screen.write(8);
}

}  // namespace qu
