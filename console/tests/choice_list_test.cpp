// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered choice list of the upper panel and the score line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/choice_list.h"
#include "console/line_input.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// Numbers start at 1 so that the text of an item carries the same number as the label the menu
// should give it. The row checks build both from one value.
ItemList numbered_items(int count) {
    ItemList items;
    for (int i = 1; i <= count; ++i) items.push_back("choice " + std::to_string(i));
    return items;
}

// The spacing shrinks as the list grows: two items stand three rows apart, three or four stand two
// apart from row 5, and the lists of five and ten fill consecutive rows from row 4. Rows 4 to 13
// are checked for each count, so an item drawn on a row outside its list fails too.
TEST(PanelMenu, ItemRowsFollowFromTheCount) {
    struct Case {
        int count;
        std::vector<int> rows;
    } cases[] = {
        {0, {}},
        {1, {8}},
        {2, {6, 9}},
        {3, {5, 7, 9}},
        {4, {5, 7, 9, 11}},
        {5, {4, 5, 6, 7, 8}},
        {10, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("items: " + std::to_string(c.count));
        VirtualRun run;
        run.call([&](Platform& p) {
            open_split_screen(p);
            panel_menu(p, "Select words in test:", numbered_items(c.count));
        });
        const auto& s = run.platform.screen;
        // The text is read from column 2, so eight spaces before the title put its first letter in
        // column 10.
        EXPECT_EQ(row(s, 3, 2, 79), std::string(8, ' ') + "Select words in test:");
        for (int r = 4; r <= 13; ++r) {
            // The position of a row in the expected list gives the item number: with three items,
            // row 7 is the second entry and must show item 2. A row missing from the list must be
            // blank inside the frame.
            auto at = std::find(c.rows.begin(), c.rows.end(), r);
            if (at == c.rows.end()) {
                EXPECT_EQ(row(s, r, 2, 79), "") << "row " << r;
                continue;
            }
            std::string n = std::to_string(at - c.rows.begin() + 1);
            std::string label = "<" + n + ">";
            // Twenty-three spaces from column 2 put the label in column 25. Padding it to five
            // characters keeps the text in column 30: two spaces follow <1>, one follows <10>.
            EXPECT_EQ(row(s, r, 2, 79),
                      std::string(23, ' ') + label + std::string(5 - label.size(), ' ') + "choice " + n)
                << "row " << r;
        }
        EXPECT_EQ(s.bells_rung(), 0);
    }
}

TEST(PanelMenu, ElevenOrMoreItemsRingTheBellAndDrawNothing) {
    for (int count : {11, 12, 20}) {
        SCOPED_TRACE("items: " + std::to_string(count));
        VirtualRun run;
        run.call([](Platform& p) { open_split_screen(p); });
        // This has to be a copy. A reference would follow the screen as it changes, and the
        // comparison below would hold whatever the menu drew.
        const TextScreen before = run.platform.screen;
        run.call([&](Platform& p) { panel_menu(p, "Too many", numbered_items(count)); });
        const auto& s = run.platform.screen;
        EXPECT_EQ(s.bells_rung(), 1);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(s, r), row(before, r)) << "row " << r;
    }
}

TEST(PanelMenu, BlankFieldsCoverOnlyTheirColumns) {
    VirtualRun run;
    const std::string long_title = "A title of more than thirty-five characters, all shown";
    run.call([&](Platform& p) {
        open_split_screen(p);
        // The x characters make untouched cells visible. Three items go on rows 5, 7 and 9, so row
        // 4 lies between the title and the first item and must keep its 78 x.
        for (int r = 3; r <= 5; ++r) write_at(p, 2, r, std::string(78, 'x'));
        panel_menu(p, "Short", {"one", "two", "three"});
    });
    const auto& s = run.platform.screen;
    // Title field: columns 10-44; item field: columns 30-64; the label is written over.
    EXPECT_EQ(row(s, 3, 2, 79), std::string(8, 'x') + "Short" + std::string(30, ' ') + std::string(35, 'x'));
    // The label covers columns 25 to 27 and leaves the x in 28 and 29. The item field then runs
    // from 30 to 64, three letters and 32 blanks, and the x go on from 65 to 79.
    EXPECT_EQ(row(s, 5, 2, 79), std::string(23, 'x') + "<1>xx" + "one" + std::string(32, ' ') + std::string(15, 'x'));
    EXPECT_EQ(row(s, 4, 2, 79), std::string(78, 'x'));

    // The title has 54 characters and so runs from column 10 to 63, past the end of the blanked
    // field at 44. The field width limits the blanking, not the text.
    run.call([&](Platform& p) { panel_menu(p, long_title, {"one"}); });
    EXPECT_EQ(row(s, 3, 10, 10 + static_cast<int>(long_title.size()) - 1), long_title);
    EXPECT_EQ(row(s, 3, 2, 9), std::string(8, 'x'));
}

TEST(PanelMenu, KeysTypedAheadAreDiscarded) {
    VirtualRun run;
    // The 5 is waiting before the menu is drawn. If the menu left it in the buffer, the
    // one-character read below would return it in place of the 2.
    run.backend.type_at(0, "5");
    run.backend.type("2");
    std::string choice;
    run.call([&](Platform& p) {
        open_split_screen(p);
        panel_menu(p, "Choose:", {"a", "b", "c"});
        choice = read_answer_line(p, 1);
    });
    EXPECT_EQ(choice, "2");
}

// Each script answers until the menu accepts; the item chosen shows which answer it took.
TEST(ChooseInPanel, AsksAgainUntilAnAcceptedDigit) {
    struct Case {
        std::string keys;
        PanelChoice choice;
        int chosen;
    };
    const ItemList four = numbered_items(4);
    // After the title and the items come the default, the refused item, the length of an answer
    // and whether quit keys end the menu with 0. In "9\r\r" the 9 is out of range and the menu
    // asks again; the second Return is an empty answer and takes the default 1.
    const Case cases[] = {
        {"\r", {"Title:", four, '2'}, 2},
        {"3", {"Title:", four, '2'}, 3},
        {"05x4", {"Title:", four, '1'}, 4},           // outside 1 to 4, then a letter
        {"21", {"Title:", four, '1', '2'}, 1},        // the refused item
        {"\r3", {"Title:", four, '2', '2'}, 3},       // Return gives the refused default
        {"q\\Q2", {"Title:", four, '1'}, 2},          // quit keys count for nothing here
        {"q", {"Title:", four, '1', 0, 1, true}, 0},  // and quit here
        {"9\r\r", {"Title:", four, '1', 0, 17}, 1},   // longer answers end with Return
        {"31\r", {"Title:", four, '1', 0, 17}, 3},    // and their first character counts
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.backend.type(c.keys);
        // No menu result is -1, so a value that was not assigned cannot pass for a choice or for
        // the 0 of a quit.
        int chosen = -1;
        run.call([&](Platform& p) { chosen = choose_in_panel(p, c.choice); });
        EXPECT_EQ(chosen, c.chosen) << c.keys;
        EXPECT_EQ(row(run.platform.screen, 3, 10, 44), "Title:") << c.keys;
    }
}

TEST(ShowScore, ThreeFieldsOnTheProgramsRow) {
    for (int score_row : {timed_drill_score_row, typed_drill_score_row}) {
        SCOPED_TRACE("row " + std::to_string(score_row));
        VirtualRun run;
        run.call([&](Platform& p) {
            // With the row full of x, the checks can tell a blank that show_score wrote from a
            // cell it left alone. Two blanks follow each number: after the count in columns 13 to
            // 15, columns 16 and 17 are cleared and 18 still holds its x.
            write_at(p, 1, score_row, std::string(80, 'x'));
            show_score(p, score_row, 12, 3, 1);
        });
        const auto& s = run.platform.screen;
        EXPECT_EQ(row(s, score_row, 1, 6), "xxxxxx");
        EXPECT_EQ(row(s, score_row, 7, 12), "Left:");
        EXPECT_EQ(row(s, score_row, 13, 15), " 12");
        EXPECT_EQ(row(s, score_row, 16, 18), "  x");
        EXPECT_EQ(row(s, score_row, 33, 39), "Right:");
        EXPECT_EQ(row(s, score_row, 40, 42), "  3");
        EXPECT_EQ(row(s, score_row, 43, 45), "  x");
        EXPECT_EQ(row(s, score_row, 60, 66), "Wrong:");
        EXPECT_EQ(row(s, score_row, 67, 69), "  1");
        EXPECT_EQ(row(s, score_row, 70, 72), "  x");
    }
}

// Numbers are set to the right in three columns, so 0 gets two spaces before it while 999 and 100
// fill the field. The 17 spaces between the fields keep the labels in columns 7, 33 and 60.
TEST(ShowScore, NumbersUpToThreeDigits) {
    VirtualRun run;
    run.call([](Platform& p) { show_score(p, 3, 999, 0, 100); });
    EXPECT_ROW(
        run.platform.screen, 3,
        std::string(6, ' ') + "Left: 999" + std::string(17, ' ') + "Right:   0" + std::string(17, ' ') + "Wrong: 100");
}

}  // namespace
}  // namespace qu
