// SPDX-License-Identifier: GPL-3.0-or-later
// A small VT100/xterm screen for the pseudo-terminal tests: the bytes a program wrote,
// read back into rows of characters, in the terminal's charset (UTF-8 or an 8-bit one),
// with the line-drawing set. It knows what ncurses sends to an xterm; colours and modes
// are passed over.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qu::testing {

class VtScreen {
public:
    // `single_byte`: the characters of bytes 0-255 in the terminal's 8-bit charset;
    // empty for a UTF-8 terminal.
    VtScreen(int rows, int columns, std::vector<char32_t> single_byte = {});

    void feed(const std::string& bytes);
    // A row (from 0) as UTF-8, trailing blanks kept.
    std::string row(int r) const;
    std::vector<std::string> rows() const;

private:
    void put(char32_t ch);
    void control_sequence(char final, const std::string& parameters);
    void line_feed();
    int parameter(std::size_t index, int fallback) const;

    int rows_, columns_;
    std::vector<char32_t> single_byte_;
    std::vector<std::u32string> cells_;
    int row_ = 0, column_ = 0;
    bool wrap_pending_ = false, autowrap_ = true;
    bool g0_line_drawing_ = false, g1_line_drawing_ = false, shifted_out_ = false;
    char32_t last_ = U' ';  // the last character written, for a repeat
    // Parser state: 0 text, 1 after Esc, 2 in a CSI, 3 after Esc ( or Esc ), 4 in a string.
    int state_ = 0;
    char designating_ = 0;
    std::string sequence_;
    std::vector<int> parameters_;
    // UTF-8 in progress.
    char32_t partial_ = 0;
    int continuation_left_ = 0;
};

// The characters of bytes 0-255 in ISO-8859-1 (`part` 1) or ISO-8859-15 (`part` 15).
std::vector<char32_t> iso8859_characters(int part);

// The VT100 line-drawing set: the character a letter stands for while it is selected.
char32_t vt100_line_drawing(char32_t letter);

}  // namespace qu::testing
