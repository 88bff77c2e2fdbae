// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_kit.h"
#include "platform/keys.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/text.h"

namespace qu {
namespace {

using testing::repeat;
using testing::VirtualRun;

TEST(CenterLine, BlanksColumns3To77AndCentresTheText) {
    VirtualRun run;
    run.call([](Platform& p) {
        draw_screen_frame(p);
        // The letters mark both edges of the cleared part. Columns 2 and 78 lie just outside it
        // and must keep theirs, while the x in column 3 has to go.
        write_at(p, 2, 2, "xx");
        write_at(p, 78, 2, "yy");
        // The text starts at column 40 minus half its length, with the half rounded up. Nine
        // characters give 40 - 5 = 35, and the cursor ends just after them in 44.
        center_line(p, "LA SEMANA", 2);
    });
    const auto& s = run.platform.screen;
    EXPECT_EQ(testing::row(s, 2, 35, 43), "LA SEMANA");
    EXPECT_EQ(testing::row(s, 2, 1, 2), "║x");     // columns 1 and 2 untouched
    EXPECT_EQ(testing::row(s, 2, 78, 80), "yy║");  // columns 78-80 untouched
    EXPECT_EQ(testing::row(s, 2, 3, 34), "");
    EXPECT_EQ(s.cursor_column(), 44);

    run.call([](Platform& p) { center_line(p, std::string(20, 'x'), 5); });
    EXPECT_EQ(testing::row(s, 5, 30, 49), std::string(20, 'x'));
    // An empty text still places the cursor: half of nothing is taken off, so it stays in column
    // 40.
    run.call([](Platform& p) { center_line(p, "", 6); });
    EXPECT_EQ(s.cursor_column(), 40);
}

// The corner in column 80 of row 25 is the risky cell, since writing there in the ordinary way can
// scroll a text screen up. Finding the top border still on row 1 and the bottom one on row 25
// shows that nothing moved.
TEST(Frames, NeverScrollAndCloseOnRow25) {
    for (bool split : {false, true}) {
        VirtualRun run;
        run.call([split](Platform& p) { split ? draw_split_frame(p) : draw_screen_frame(p); });
        const auto& s = run.platform.screen;
        EXPECT_ROW(s, 1, "╔" + repeat("═", 78) + "╗");
        EXPECT_ROW(s, 25, "╚" + repeat("═", 78) + "╝");
        EXPECT_ROW(s, 24, "║" + std::string(78, ' ') + "║");
        EXPECT_ROW(s, 2, "║" + std::string(78, ' ') + "║");
        if (split)
            EXPECT_ROW(s, 14, "╠" + repeat("═", 78) + "╣");
        else
            EXPECT_ROW(s, 14, "║" + std::string(78, ' ') + "║");
    }
}

TEST(ClearRows, LeaveTheFrameAndRows24And25) {
    VirtualRun run;
    run.call([](Platform& p) {
        draw_screen_frame(p);
        // The fill covers columns 2 to 79, the whole inside of the frame, so a cell that a
        // clearing call passes over keeps its x.
        for (int r = 2; r <= 24; ++r) write_at(p, 2, r, std::string(78, 'x'));
        // Clearing from a row stops at row 23. Starting at 24 therefore does nothing, and starting
        // at 17 blanks rows 17 to 23.
        clear_rows_from(p, 24);
        clear_rows_from(p, 17);
        clear_row(p, 3);
    });
    const auto& s = run.platform.screen;
    EXPECT_ROW(s, 16, "║" + std::string(78, 'x') + "║");
    for (int r = 17; r <= 23; ++r) EXPECT_ROW(s, r, "║" + std::string(78, ' ') + "║");
    EXPECT_ROW(s, 24, "║" + std::string(78, 'x') + "║");
    EXPECT_ROW(s, 3, "║" + std::string(77, ' ') + "x║");  // clear_row leaves column 79
}

// One expected picture of the menu for a number of items. An empty item_rows means that no item
// rows are compared, as for 19, 20 and 22 items, where the title, the cursor and the way of
// reading are still checked.
struct MenuLayout {
    int count;
    int title_row;
    std::vector<int> item_rows;
    int cursor_row;
    int keys_read;  // 1, 2, or 0 for a whole line
};

TEST(OptionMenu, LayoutsFollowTheItemCount) {
    // Short lists start on row 7 with three rows between items, the lists of five to ten on row 5
    // with two, and eleven items fill consecutive rows from row 3 with the title moved up to row
    // 1. The way of reading changes with the number of digits: one key at 9 items, two at 10, a
    // whole line from 20.
    const MenuLayout layouts[] = {
        {0, 2, {}, 15, 1},
        {1, 2, {7}, 17, 1},
        {2, 2, {7, 10}, 18, 1},
        {3, 2, {7, 10, 13}, 20, 1},
        {4, 2, {7, 10, 13, 16}, 21, 1},
        {5, 2, {5, 7, 9, 11, 13}, 20, 1},
        {9, 2, {5, 7, 9, 11, 13, 15, 17, 19, 21}, 24, 1},
        {10, 2, {5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, 25, 2},
        {11, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 20, 2},
        {19, 1, {}, 24, 2},
        {20, 1, {}, 24, 0},
        {22, 1, {}, 25, 0},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE("items: " + std::to_string(layout.count));
        VirtualRun run;
        ItemList items;
        for (int i = 1; i <= layout.count; ++i) items.push_back("item " + std::to_string(i));
        const auto& s = run.platform.screen;
        // The check runs inside the option_menu call below, while the menu waits for its first
        // key. That is why it can use the loop's layout by reference.
        run.backend.check([&](const TextScreen& screen) {
            EXPECT_EQ(testing::row(screen, layout.title_row, 30, 50), "     MENU TITLE");
            for (std::size_t i = 0; i < layout.item_rows.size(); ++i) {
                int row = layout.item_rows[i];
                // The label starts in column 25 and the text in column 30 whatever the number: two
                // spaces follow <9>, one follows <10>.
                EXPECT_EQ(testing::row(screen, row, 25, 40), "<" + std::to_string(i + 1) + ">" +
                                                                 std::string(i + 1 < 10 ? 2 : 1, ' ') + "item " +
                                                                 std::to_string(i + 1));
            }
            EXPECT_EQ(screen.cursor_row(), layout.cursor_row);
            EXPECT_EQ(screen.cursor_column(), 26);
        });
        // The same two digits are typed for every layout. A menu that reads one key takes the 1
        // and leaves the 2, a menu that reads two takes both, and one that reads a line needs
        // Return to finish.
        if (layout.keys_read == 0)
            run.backend.type("12\r");
        else
            run.backend.type("12");
        MenuChoice choice;
        run.call([&](Platform& p) { choice = option_menu(p, "MENU TITLE", items); });
        EXPECT_EQ(choice, layout.keys_read == 1 ? "1" : "12");
        (void)s;
    }
}

TEST(OptionMenu, KeysAndReturn) {
    // The menu hands back what was typed without judging it, so x comes back for a list of three
    // and the caller has to refuse it. With ten items two keys are expected, but Return as the
    // first ends the reading at once with an empty choice and the 5 is not used.
    struct Case {
        std::string keys;
        int count;
        std::string choice;
    } cases[] = {
        {"\r", 3, ""}, {"3", 3, "3"}, {"x", 3, "x"}, {"10", 10, "10"}, {"\r5", 10, ""}, {"q", 0, "q"},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.backend.type(c.keys);
        MenuChoice choice = "unset";
        run.call([&](Platform& p) { choice = option_menu(p, "T", ItemList(c.count, "item")); });
        EXPECT_EQ(choice, c.choice) << "keys: " << c.keys;
    }
}

TEST(OptionMenu, ExtendedKeyGivesCodeZeroAndKeysTypedAheadAreDiscarded) {
    VirtualRun run;
    run.backend.type_at(0, "2");  // typed before the menu is drawn
    run.backend.press_extended(key::scan::f1);
    MenuChoice choice;
    run.call([&](Platform& p) { choice = option_menu(p, "T", {"a", "b", "c"}); });
    // The string is built from a count and a character because the literal "\0" would end at its
    // first character and compare as empty. An extended key and a plain Return thus stay different
    // results.
    EXPECT_EQ(choice, std::string(1, '\0'));
}

// One item more than the largest layout, 22, gives an empty choice and an untouched screen. The
// script holds no keys, so the menu must return without waiting for one.
TEST(OptionMenu, TwentyThreeItemsDrawNothing) {
    VirtualRun run;
    MenuChoice choice = "unset";
    run.call([&](Platform& p) { choice = option_menu(p, "T", ItemList(23, "x")); });
    EXPECT_EQ(choice, "");
    for (int r = 1; r <= 25; ++r) EXPECT_ROW(run.platform.screen, r, "");
}

// The pause carries the clock over a second, a minute and an hour at once. A wait that compared
// clock fields without allowing for the change of hour could end early or hang.
TEST(PauseSeconds, LastsTheTimeAcrossAnHourChange) {
    VirtualRun run;  // starts at 10:59:59.50
    LocalTime after{};
    run.call([&](Platform& p) {
        pause_seconds(p, 1.0);
        after = p.local_time();
    });
    EXPECT_EQ(after.hour, 11);
    EXPECT_EQ(after.minute, 0);
    EXPECT_EQ(after.second, 0);
    // Started at .50, the pause ends at .51: it runs one hundredth past the full second.
    EXPECT_EQ(after.hundredth, 51);
}

TEST(PauseSeconds, KeysTypedDuringThePauseStayBuffered) {
    VirtualRun run;
    // The key arrives half a second into a pause of two. It must neither cut the pause short nor
    // be swallowed by it, so the read afterwards still finds it.
    run.backend.type_at(50, "k");
    std::uint8_t key = 0;
    run.call([&](Platform& p) {
        pause_seconds(p, 2.0);
        key = p.read_key();
    });
    EXPECT_EQ(key, 'k');
}

TEST(Credits, BoxForTwoAndAHalfSecondsThenACleanScreen) {
    VirtualRun run;
    run.call([](Platform& p) { show_credits(p); });
    // The total is in hundredths, so 250 is the whole two and a half seconds. With no key in the
    // script, the credits must end by time alone.
    EXPECT_EQ(run.backend.elapsed(), 250);
    for (int r = 1; r <= 25; ++r) EXPECT_ROW(run.platform.screen, r, "");
}

TEST(Credits, BoxCornersAndLines) {
    VirtualRun run;
    // The box is on screen while the delay runs; catch it with a key wait of its own.
    run.call([](Platform& p) {
        // The four numbers are left column, top row, right column and bottom row. The sides in
        // columns 10 and 70 leave 59 columns inside, so a line of 60 cannot fit.
        draw_box(p, Box{10, 3, 70, 16});
        center_in_box(p, "QUINTARO", 5);
        center_in_box(p, std::string(60, 'x'), 6);  // too long: skipped
    });
    const auto& s = run.platform.screen;
    EXPECT_EQ(testing::row(s, 3, 10, 10), "╔");
    EXPECT_EQ(testing::row(s, 3, 70, 70), "╗");
    EXPECT_EQ(testing::row(s, 16, 10, 10), "╚");
    EXPECT_EQ(testing::row(s, 16, 70, 70), "╝");
    EXPECT_EQ(testing::row(s, 5, 36, 43), "QUINTARO");
    // Nine blanks, the left side, 59 blanks and the right side: the skipped text must leave the
    // row intact, without drawing a shortened line or breaking the sides.
    EXPECT_ROW(s, 6, std::string(9, ' ') + "║" + std::string(59, ' ') + "║");
}

TEST(LauncherAbsent, MissingFileOrDirectoryCountAsAbsent) {
    VirtualRun run;
    EXPECT_TRUE(launcher_absent(run.platform));
    // A folder with the launcher's name is not a launcher, so mere existence of the name is not
    // enough.
    run.folder.make_folder("qu_lanza");
    EXPECT_TRUE(launcher_absent(run.platform));

    // A second run brings a folder of its own, since in the first one the name is already taken by
    // a directory.
    VirtualRun with_launcher;
    with_launcher.folder.write_file("qu_lanza", "#!/bin/sh\n");
    EXPECT_FALSE(launcher_absent(with_launcher.platform));
}

// The launcher is looked for beside the drill's own program, not in the folder of lists
// that is current.
TEST(LauncherAbsent, TheLauncherCountsOnlyInTheProgramsFolder) {
    VirtualRun run;
    testing::TempFolder programs;
    // The programs' folder is now a different one from the current folder, so a launcher in one
    // cannot be mistaken for a launcher in the other.
    run.platform.files.set_programs_folder(programs.path());
    run.folder.write_file("qu_lanza", "");
    EXPECT_TRUE(launcher_absent(run.platform));
    // The name is in capitals here and in small letters in the test above, and both are found: the
    // search does not depend on case.
    programs.write_file("QU_LANZA", "");
    EXPECT_FALSE(launcher_absent(run.platform));
}

TEST(FinishRun, CreditsOnlyWithoutTheLauncherAndExitCodeZero) {
    for (bool launcher_present : {false, true}) {
        VirtualRun run;
        if (launcher_present) run.folder.write_file("QU_LANZA", "");
        bool cleaned = false;
        // The exit code comes from run, which carries the program to its end, where the other
        // tests use call. The clean-up has to happen whether or not the launcher is there.
        int code = run.run([&](Platform& p) { finish_run(p, [&] { cleaned = true; }); });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(cleaned);
        // The elapsed time tells whether the credits were shown: 250 hundredths without the
        // launcher, none with it.
        EXPECT_EQ(run.backend.elapsed(), launcher_present ? 0 : 250);
    }
}

}  // namespace
}  // namespace qu
