// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/screen_text.h"
#include "platform/text_screen.h"

namespace qu {
namespace {

// Drives a TextScreen directly, with no backend, and reads the result back through cell() and the
// cursor position. The tests cover which positions exist, wrapping and scrolling, the control
// codes, moving rows, and how attributes and modes act on the cells. Each test makes its own
// screen, so it starts in 80 columns with the cursor at column 1, row 1.
TEST(TextScreen, CellsExistOnlyOnTheScreen) {
    TextScreen screen;
    EXPECT_EQ(screen.cell(80, 25).code, ' ');
    EXPECT_EQ(screen.cell(1, 1).code, ' ');
    struct Position {
        int column, row;
    };
    for (Position off : {Position{0, 1}, Position{81, 1}, Position{1, 0}, Position{1, 26}, Position{-5, -5}})
        EXPECT_THROW(screen.cell(off.column, off.row), std::out_of_range) << off.column << "," << off.row;
    screen.set_mode(0);
    EXPECT_EQ(screen.cell(40, 25).code, ' ');
    EXPECT_THROW(screen.cell(41, 1), std::out_of_range) << "beyond the 40 columns of mode 0";
}

TEST(TextScreen, LastColumnWrapsAndLastCellScrolls) {
    TextScreen s;
    s.go_to(1, 1);
    s.write("top");
    s.go_to(80, 5);
    s.write('a');
    // The wrap happens with the character that fills the last column, not with the one after it.
    EXPECT_EQ(s.cursor_column(), 1);
    EXPECT_EQ(s.cursor_row(), 6);
    s.go_to(80, 25);
    s.write('z');  // the last cell of the screen scrolls everything up one row
    // The 'z' was stored on row 25 and then moved up by the scroll that its own wrap caused.
    EXPECT_EQ(s.cell(80, 24).code, 'z');
    EXPECT_EQ(s.cell(80, 4).code, 'a');
    EXPECT_EQ(s.cell(1, 1).code, ' ');  // "top" scrolled away
    EXPECT_EQ(s.cursor_row(), 25);
    EXPECT_EQ(s.cursor_column(), 1);
}

TEST(TextScreen, ControlCodes) {
    TextScreen s;
    s.go_to(10, 3);
    s.write("ab");
    s.write(8);  // one column left, nothing erased
    // After "ab" the cursor stood at column 12, so it is now on the 'b'.
    EXPECT_EQ(s.cursor_column(), 11);
    EXPECT_EQ(s.cell(11, 3).code, 'b');
    s.write(7);  // the bell writes nothing
    EXPECT_EQ(s.bells_rung(), 1);
    EXPECT_EQ(s.cursor_column(), 11);
    s.write(10);  // line feed: down, same column
    EXPECT_EQ(s.cursor_row(), 4);
    EXPECT_EQ(s.cursor_column(), 11);
    s.write(13);
    EXPECT_EQ(s.cursor_column(), 1);
    s.go_to(1, 1);
    s.write(8);
    // At column 1 there is no step back to the row above.
    EXPECT_EQ(s.cursor_column(), 1);
    s.go_to(5, 25);
    s.write(10);  // a line feed on row 25 scrolls
    EXPECT_EQ(s.cell(10, 2).code, 'a');
}

TEST(TextScreen, RowsInsertDeleteAndClearToEnd) {
    TextScreen s;
    // Column 1 now names each row: 'A' on row 1, 'J' on row 10, 'Y' on row 25.
    for (int r = 1; r <= 25; ++r) {
        s.go_to(1, r);
        s.write(static_cast<std::uint8_t>('A' + r - 1));
    }
    s.go_to(5, 10);
    s.insert_row();
    EXPECT_EQ(s.cell(1, 10).code, ' ');
    EXPECT_EQ(s.cell(1, 11).code, 'J');
    EXPECT_EQ(s.cell(1, 25).code, 'X');  // Y went off the bottom
    s.delete_row();
    EXPECT_EQ(s.cell(1, 10).code, 'J');
    // Deleting the inserted row does not bring 'Y' back; the bottom row comes in blank.
    EXPECT_EQ(s.cell(1, 25).code, ' ');
    EXPECT_EQ(s.cursor_column(), 5);
    s.go_to(1, 3);
    s.write("hello");
    s.go_to(3, 3);
    s.clear_to_end_of_row();
    // The cell under the cursor, column 3, is cleared too.
    EXPECT_EQ(row_text(s, 3, 1, 5), "he   ");
}

TEST(TextScreen, AttributesAndModes) {
    TextScreen s(0x1E);
    EXPECT_EQ(s.cell(40, 12).attribute, 0x1E);
    s.set_attribute(0x4F);
    s.write('x');
    EXPECT_EQ(s.cell(1, 1).attribute, 0x4F);
    s.set_mode(0);
    EXPECT_EQ(s.width(), 40);
    EXPECT_EQ(s.cell(1, 1).code, ' ');
    s.go_to(40, 1);
    s.write('w');  // column 40 wraps in 40-column mode
    EXPECT_EQ(s.cursor_row(), 2);
    s.go_to(41, 1);  // off the screen: ignored
    // The cursor is still where the wrap left it, at column 1.
    EXPECT_EQ(s.cursor_column(), 1);
    s.set_mode(3);
    EXPECT_EQ(s.width(), 80);
}

}  // namespace
}  // namespace qu
