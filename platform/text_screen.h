// SPDX-License-Identifier: GPL-3.0-or-later
// The PC text screen as a plain model: 25 rows of 80 (or 40) cells, each a code page 437
// byte and an attribute byte, the cursor and the colours in force. Programs draw into it;
// a backend shows it. Positions are 1-based: column 1..width(), row 1..25.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qu {

constexpr int screen_rows = 25;
constexpr int max_screen_columns = 80;
constexpr std::uint8_t normal_attribute = 0x07;  // light grey on black

struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t attribute = normal_attribute;
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    explicit TextScreen(std::uint8_t start_attribute = normal_attribute);

    int width() const { return width_; }
    int mode() const { return mode_; }
    // Modes 0 and 1 are 40 columns wide, 2, 3 and 7 are 80; any mode change clears the screen.
    void set_mode(int mode);

    std::uint8_t attribute() const { return attribute_; }
    void set_attribute(std::uint8_t attribute) { attribute_ = attribute; }

    int cursor_column() const { return column_; }
    int cursor_row() const { return row_; }
    // A position off the screen is ignored, as the console does.
    void go_to(int column, int row);

    // Writes at the cursor with the console's rules: 7 rings the bell, 8 steps left,
    // 10 moves down, 13 returns to column 1; a character in the last column wraps and one
    // in the last cell of the screen scrolls it up.
    void write(std::uint8_t code);
    void write(std::string_view text);

    void clear();
    void clear_to_end_of_row();
    void insert_row();  // a blank row at the cursor's row, the rows below move down
    void delete_row();  // the cursor's row goes, the rows below move up

    // The cell at a position of the screen, column 1..width(), row 1..25; any other
    // position throws std::out_of_range.
    const Cell& cell(int column, int row) const;
    // Bells rung so far; a backend sounds each new one.
    int bells_rung() const { return bells_; }

private:
    Cell& at(int column, int row);
    void line_feed();
    void scroll_up();
    void blank_row(int row);

    std::array<Cell, screen_rows * max_screen_columns> cells_{};
    int width_ = max_screen_columns;
    int mode_ = 3;
    int column_ = 1;
    int row_ = 1;
    std::uint8_t attribute_;
    int bells_ = 0;
};

// The Backspace of every line editor: drops the last character of `line` and blanks the
// cell before the cursor, leaving the cursor on it. Nothing happens when `line` is empty.
void erase_last_character(TextScreen& screen, std::string& line);

}  // namespace qu
