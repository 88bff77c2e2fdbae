// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/vt_screen.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"

namespace qu::testing {

// Rebuilds the screen a terminal would show from the bytes a program wrote. feed is a state
// machine: plain text is decoded and handed to put, while a complete Esc [ sequence is split into
// parameters_ and handed to control_sequence, which moves the cursor or edits cells_. Both work on
// the same cursor and the same pending-wrap flag. Parser state and half-read characters stay in
// members between calls, so output can be fed in pieces cut anywhere, as long as they come in
// order. row and rows turn the grid back into UTF-8.
char32_t vt100_line_drawing(char32_t letter) {
    static const std::u32string set = U"◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·";
    // The set has 31 entries, one for each code from ` (0x60) to ~ (0x7E): 'q' is 0x71, index 17,
    // the horizontal line.
    if (letter >= U'`' && letter <= U'~') return set[letter - U'`'];
    return letter;
}

std::vector<char32_t> iso8859_characters(int part) {
    std::vector<char32_t> characters(256);
    // ISO-8859-1 bytes equal their Unicode code points; part 15 then replaces eight of them.
    for (std::size_t b = 0; b < 256; ++b) characters[b] = static_cast<char32_t>(b);
    if (part == 15) {
        const std::pair<std::size_t, char32_t> changed[] = {{0xA4, U'€'}, {0xA6, U'Š'}, {0xA8, U'š'}, {0xB4, U'Ž'},
                                                            {0xB8, U'ž'}, {0xBC, U'Œ'}, {0xBD, U'œ'}, {0xBE, U'Ÿ'}};
        for (const auto& [byte, ch] : changed) characters[byte] = ch;
    }
    return characters;
}

VtScreen::VtScreen(int rows, int columns, std::vector<char32_t> single_byte)
    : rows_(rows),
      columns_(columns),
      single_byte_(std::move(single_byte)),
      cells_(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(columns), U' ')) {}

int VtScreen::parameter(std::size_t index, int fallback) const {
    // A missing parameter and an explicit 0 both mean the default, so Esc [ H and Esc [ 0;0 H go
    // to the same place.
    if (index >= parameters_.size() || parameters_[index] <= 0) return fallback;
    return parameters_[index];
}

void VtScreen::line_feed() {
    if (row_ < rows_ - 1) {
        ++row_;
        return;
    }
    // On the bottom row the screen scrolls instead: the top row is dropped and a blank one added,
    // while the cursor stays on the last row.
    cells_.erase(cells_.begin());
    cells_.push_back(std::u32string(static_cast<std::size_t>(columns_), U' '));
}

void VtScreen::put(char32_t ch) {
    // Stored before the line-drawing translation, because a repeat passes it through put again and
    // it is translated there.
    last_ = ch;
    bool line_drawing = shifted_out_ ? g1_line_drawing_ : g0_line_drawing_;
    if (line_drawing) ch = vt100_line_drawing(ch);
    // A character in the last column leaves the cursor there and only marks the wrap. On 80
    // columns the 80th character does not scroll; the 81st moves to the next row first. With
    // autowrap off it overwrites the last cell.
    if (wrap_pending_ && autowrap_) {
        column_ = 0;
        line_feed();
    }
    wrap_pending_ = false;
    cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] = ch;
    if (column_ < columns_ - 1)
        ++column_;
    else
        wrap_pending_ = true;
}

void VtScreen::control_sequence(char final, const std::string& private_marker) {
    auto& line = cells_[static_cast<std::size_t>(row_)];
    // Blanks from `from` up to but not including `to`, clamped to the row, so callers may pass a
    // range that runs past the edge.
    auto blank = [&](std::u32string& l, int from, int to) {
        for (int c = std::max(0, from); c < std::min(columns_, to); ++c) l[static_cast<std::size_t>(c)] = U' ';
    };
    if (!private_marker.empty()) {
        // Of the private modes only ?7 matters here: h turns autowrap on and l turns it off.
        if (private_marker == "?" && parameter(0, 0) == 7 && (final == 'h' || final == 'l')) autowrap_ = final == 'h';
        return;
    }
    wrap_pending_ = false;
    int n = parameter(0, 1);
    switch (final) {
        case 'H':
        case 'f':
            // Positions arrive counted from 1 and are clamped: 30;5 on a 24-row screen becomes row
            // 23, column 4.
            row_ = std::min(rows_, parameter(0, 1)) - 1;
            column_ = std::min(columns_, parameter(1, 1)) - 1;
            break;
        case 'A': row_ = std::max(0, row_ - n); break;
        case 'B': row_ = std::min(rows_ - 1, row_ + n); break;
        case 'C': column_ = std::min(columns_ - 1, column_ + n); break;
        case 'D': column_ = std::max(0, column_ - n); break;
        case 'G': column_ = std::min(columns_, n) - 1; break;
        case 'd': row_ = std::min(rows_, n) - 1; break;
        case 'K': {
            int mode = parameter(0, 0);
            // Mode 0 clears from the cursor to the end, 1 from the start through the cursor, 2 the
            // whole row. At column 10 of 80 that is 10-79, 0-10 and 0-79.
            blank(line, mode == 0 ? column_ : 0, mode == 1 ? column_ + 1 : columns_);
            break;
        }
        case 'J': {
            int mode = parameter(0, 0);
            if (mode == 2 || mode == 3) {
                for (auto& l : cells_) blank(l, 0, columns_);
            } else if (mode == 0) {
                // From the cursor to the end of its row, then each row below; the cursor does not
                // move.
                blank(line, column_, columns_);
                for (int r = row_ + 1; r < rows_; ++r) blank(cells_[static_cast<std::size_t>(r)], 0, columns_);
            }
            break;
        }
        case 'X': blank(line, column_, column_ + n); break;
        case 'b':
            // put can scroll, which erases and adds rows in cells_, so `line` must not be used
            // after this loop.
            for (int i = 0; i < n; ++i) put(last_);
            break;
        case '@':
            // Inserted blanks push the rest right, and the resize drops what passes the edge: two
            // at column 1 of "abcde" give "a  bc".
            line.insert(static_cast<std::size_t>(column_), static_cast<std::size_t>(n), U' ');
            line.resize(static_cast<std::size_t>(columns_));
            break;
        case 'P':
            // The rest moves left and blanks fill the end: two deleted at column 1 of "abcde"
            // leave "ade  ".
            line.erase(static_cast<std::size_t>(column_), static_cast<std::size_t>(std::min(n, columns_ - column_)));
            line.resize(static_cast<std::size_t>(columns_), U' ');
            break;
        default: break;  // colours, modes, scroll regions, window reports
    }
}

void VtScreen::feed(const std::string& bytes) {
    for (char byte_char : bytes) {
        auto byte = static_cast<unsigned char>(byte_char);
        char32_t ch = byte;
        // Only text is decoded; escape sequences are read byte by byte in the states below.
        if (state_ == 0) {
            if (!single_byte_.empty()) {
                ch = single_byte_[byte];
            } else if (continuation_left_ > 0 && (byte & 0xC0) == 0x80) {
                partial_ = (partial_ << 6) | (byte & 0x3F);
                if (--continuation_left_ > 0) continue;
                ch = partial_;
            } else if (byte >= 0xC0) {
                continuation_left_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
                // Keeps the lead byte's payload bits; each continuation byte adds six. For € (E2
                // 82 AC) the lead gives 2, then 0x82, then 0x20AC, and only then is the character
                // drawn.
                partial_ = byte & (0x3F >> continuation_left_);
                continue;
            }
        }
        switch (state_) {
            case 0:
                // A line feed moves down without returning to column 0; that takes a separate
                // '\r'. Control codes not handled here, 0x80-0x9F included, draw nothing.
                if (ch == 0x1B)
                    state_ = 1;
                else if (ch == '\r')
                    column_ = 0, wrap_pending_ = false;
                else if (ch == '\n')
                    line_feed(), wrap_pending_ = false;
                else if (ch == '\b')
                    column_ = std::max(0, column_ - 1), wrap_pending_ = false;
                else if (ch == 0x0E)
                    shifted_out_ = true;
                else if (ch == 0x0F)
                    shifted_out_ = false;
                else if (ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0))
                    put(ch);
                break;
            case 1:
                if (byte == '[') {
                    state_ = 2;
                    sequence_.clear();
                } else if (byte == '(' || byte == ')') {
                    state_ = 3;
                    designating_ = static_cast<char>(byte);
                } else if (byte == ']' || byte == 'P') {
                    state_ = 4;
                } else {
                    state_ = 0;  // Esc = , Esc > , Esc 7 , Esc 8: nothing that draws
                }
                break;
            case 2:
                // A byte from 0x40 to 0x7E ends the sequence; whatever comes before it is
                // collected.
                if (byte >= 0x40 && byte <= 0x7E) {
                    std::string marker;
                    parameters_.clear();
                    std::string digits;
                    // "?7" gives the marker "?" and the parameter 7; "5;;3" gives 5, 0, 3, the
                    // empty one counting as 0.
                    for (char c : sequence_) {
                        if (c >= '0' && c <= '9')
                            digits += c;
                        else if (c == ';')
                            parameters_.push_back(digits.empty() ? 0 : std::stoi(digits)), digits.clear();
                        else
                            marker += c;
                    }
                    // No semicolon follows the last parameter, so it is added here; an empty
                    // sequence yields a single 0.
                    parameters_.push_back(digits.empty() ? 0 : std::stoi(digits));
                    control_sequence(static_cast<char>(byte), marker);
                    state_ = 0;
                } else {
                    sequence_ += static_cast<char>(byte);
                }
                break;
            case 3:
                (designating_ == '(' ? g0_line_drawing_ : g1_line_drawing_) = byte == '0';
                state_ = 0;
                break;
            case 4:
                // The string's text is skipped until BEL or the backslash of Esc \.
                if (byte == 0x07 || byte == '\\') state_ = 0;
                break;
        }
    }
}

// `r` must be from 0 to rows_ - 1; the index is not checked.
std::string VtScreen::row(int r) const {
    std::string out;
    for (char32_t ch : cells_[static_cast<std::size_t>(r)]) append_utf8(out, ch);
    return out;
}

std::vector<std::string> VtScreen::rows() const {
    std::vector<std::string> all;
    for (int r = 0; r < rows_; ++r) all.push_back(row(r));
    return all;
}

}  // namespace qu::testing
