// SPDX-License-Identifier: GPL-3.0-or-later
// QU_LANZA whole on the virtual platform: the temporary folder is the current folder,
// and empty files in it stand for the drills' program files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "launcher/launcher.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// A menu item as option_menu writes it, from column 25 to the end of its text.
std::string item(int number, const std::string& text) { return "<" + std::to_string(number) + ">  " + text; }

// Columns 3-77 of a row written by center_line, trailing blanks removed.
std::string centred(const std::string& text) {
    // For QUINTARO, (80 - 8) / 2 - 3 = 33 blanks fill columns 3 to 35 and the text starts in
    // column 36. The text may have at most 74 characters, or the unsigned count wraps, and it
    // needs a character other than a blank for the loop below to stop.
    std::string line = std::string((80 - text.size()) / 2 - 3, ' ') + text;
    while (line.back() == ' ') line.pop_back();
    return line;
}

// Keys and checks are queued in the order the launcher will meet them, and take effect only when
// the program runs. The fixture wraps the backend's child handler to record the launcher's screen
// before each child; a test that installs its own handler loses that record.
struct LauncherRun : ::testing::Test {
    VirtualRun run;
    // These references point into run, which must therefore be declared first.
    VirtualBackend& backend = run.backend;
    const TextScreen& screen = run.platform.screen;
    // The launcher's screen as each child starts: columns 3-77 of every row, and the cursor.
    struct AtStart {
        // Screen row r is at index r - 1.
        std::vector<std::string> rows;
        int cursor_column = 0, cursor_row = 0;
    };
    std::vector<AtStart> at_start;

    void SetUp() override {
        auto started = backend.child_handler;
        // The earlier handler is captured by value, because the local is gone when the first child
        // starts.
        backend.child_handler = [this, started](const ChildCall& call, TextScreen& child) {
            AtStart seen{{}, screen.cursor_column(), screen.cursor_row()};
            for (int r = 1; r <= 25; ++r) seen.rows.push_back(row(screen, r, 3, 77));
            at_start.push_back(seen);
            // The earlier handler still decides the result, so recording does not change how a
            // start ends.
            return started(call, child);
        };
    }
    void present(std::initializer_list<const char*> names) {
        for (const char* name : names) run.folder.write_file(name, "");
    }
    // The name is given as the file was written, in its own case and without .EXE.
    std::string program(const char* name) const { return run.folder.path() + "/" + name; }
    void expect_colour_dialog() {
        // Queued, not tested at once: it sees the screen when the keys typed before it have been
        // used up.
        backend.check([](const TextScreen& s) {
            EXPECT_EQ(row(s, 3, 10, 44), "Color of letters:") << "the colour dialog should be open";
        });
    }
    void expect_menu() {
        backend.check([](const TextScreen& s) {
            EXPECT_EQ(row(s, 2, 3, 77), centred("QUINTARO")) << "the menu should be drawn";
        });
    }
};

TEST_F(LauncherRun, TwoDrillsPresentMakeAFourItemMenu) {
    // Written in the reverse of menu order, in lower case and without extension; the menu must
    // still follow the table.
    present({"qu_numer", "qu_seman"});
    backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 2, 3, 77), centred("QUINTARO"));
        // The brackets mark the default, which Return chooses. Four items stand three rows apart.
        EXPECT_EQ(row(s, 7, 25, 79), item(1, "[ Days of the week ]"));
        EXPECT_EQ(row(s, 10, 25, 79), item(2, "Numbers and arithmetic"));
        EXPECT_EQ(row(s, 13, 25, 79), item(3, "Change screen colors"));
        EXPECT_EQ(row(s, 16, 25, 79), item(4, "Quit"));
        EXPECT_EQ(s.cursor_column(), 26);
        EXPECT_EQ(s.cursor_row(), 21);
    });
    backend.type("c");  // only a capital C stands for the colours
    backend.check([this](const TextScreen& s) {
        EXPECT_EQ(row(s, 7, 25, 79), item(1, "[ Days of the week ]"));
        EXPECT_EQ(row(s, 3, 10, 44), "");
        // The unknown key must have started nothing.
        EXPECT_TRUE(backend.children.empty());
    });
    backend.type("\r");
    expect_menu();
    backend.type("2");
    expect_menu();
    backend.type("3");
    expect_colour_dialog();
    // One Return for each of the dialog's two menus takes both defaults.
    backend.type("\r\r");
    expect_menu();
    backend.type("C");
    expect_colour_dialog();
    // The Returns close the dialog opened by C; with two drills, 4 is Quit.
    backend.type("\r\r4");

    EXPECT_EQ(run.run(run_qu_lanza), 0);
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(backend.children.size(), 2u);
    EXPECT_EQ(backend.children[0].path, program("qu_seman"));
    EXPECT_EQ(backend.children[0].directory, run.folder.path());
    EXPECT_EQ(backend.children[1].path, program("qu_numer"));
    // The loading line stands on the row above the menu's cursor, and the drill starts
    // at its end.
    EXPECT_EQ(at_start[0].rows[20 - 1], centred("Loading program QU_SEMAN.EXE"));
    EXPECT_EQ(at_start[1].rows[20 - 1], centred("Loading program QU_NUMER.EXE"));
    EXPECT_EQ(at_start[0].cursor_row, 20);
    // The line has 28 characters and starts in column (80 - 28) / 2 = 26, so the cursor ends in
    // column 54.
    EXPECT_EQ(at_start[0].cursor_column, 26 + 28);
}

TEST_F(LauncherRun, AllSevenPresentInTableOrderWhateverTheirCase) {
    // qu_otros is not in the table and must not appear, though its name looks like a drill's.
    present({"qu_tiemp", "QU_GENER", "qu_numer", "Qu_Calen", "qu_seman", "qu_conju", "qu_palab", "qu_otros"});
    const char* descriptions[] = {"[ Vocabulary tests ]",
                                  "Verb tests",
                                  "Days of the week",
                                  "Months of the year",
                                  "Numbers and arithmetic",
                                  "Timed test of noun genders",
                                  "Timed test of verb tenses",
                                  "Change screen colors",
                                  "Quit"};
    backend.check([&descriptions](const TextScreen& s) {
        // Nine items stand two rows apart, from row 5 to row 21.
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(row(s, 3 + 2 * i, 25, 79), item(i, descriptions[i - 1]));
        EXPECT_EQ(s.cursor_column(), 26);
        EXPECT_EQ(s.cursor_row(), 24);
    });
    // After seven drills, the colours are item 8 and Quit is item 9.
    backend.type("8");
    expect_colour_dialog();
    backend.type("\r\r");
    expect_menu();
    backend.type("\r");
    expect_menu();
    backend.type("6");
    expect_menu();
    backend.type("9");

    EXPECT_EQ(run.run(run_qu_lanza), 0);
    ASSERT_EQ(backend.children.size(), 2u);
    EXPECT_EQ(backend.children[0].path, program("qu_palab"));
    EXPECT_EQ(backend.children[1].path, program("QU_GENER"));
    // With nine items the menu's cursor is on row 24, so the loading line moves down to row 23.
    EXPECT_EQ(at_start[0].rows[23 - 1], centred("Loading program QU_PALAB.EXE"));
}

// Installed, the programs lie in one folder and the word lists in another, which is
// current: the drills beside the launcher are listed and started in the current folder.
TEST_F(LauncherRun, TheDrillsAreThoseBesideTheLauncher) {
    testing::TempFolder programs;
    programs.write_file("qu_calen", "");
    // This drill lies only in the current folder, so it must not be listed.
    present({"qu_seman"});
    run.platform.files.set_programs_folder(programs.path());
    backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 7, 25, 79), item(1, "[ Months of the year ]"));
        EXPECT_EQ(row(s, 10, 25, 79), item(2, "Change screen colors"));
    });
    // Return starts the only drill; then 3 is Quit, after the drill and the colours.
    backend.type("\r3");
    EXPECT_EQ(run.run(run_qu_lanza), 0);
    ASSERT_EQ(backend.children.size(), 1u);
    EXPECT_EQ(backend.children[0].path, programs.path() + "/qu_calen");
    // The child starts in the current folder, not in the one that holds its program.
    EXPECT_EQ(backend.children[0].directory, run.folder.path());
}

TEST_F(LauncherRun, ADrillRemovedAfterTheStartIsNotAvailable) {
    present({"qu_seman"});
    // This runs once the menu is waiting for a key, so the list already holds the drill when its
    // file goes.
    backend.check([this](const TextScreen&) { std::remove(program("qu_seman").c_str()); });
    backend.type("\r");
    backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 18, 3, 77), centred("DOS error #  2"));
        EXPECT_EQ(row(s, 19, 3, 77), centred("Program file not available."));
        // The trailing blank counts for centring: 13 characters start in column (80 - 13) / 2 =
        // 33. centred then drops it, so only the cursor check below proves it was written.
        EXPECT_EQ(row(s, 20, 3, 77), centred("PRESS RETURN "));
        EXPECT_EQ(s.cursor_row(), 20);
        EXPECT_EQ(s.cursor_column(), 33 + 13);  // after the trailing blank
    });
    backend.type("any text\r");  // read and passed over
    backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 2, 3, 77), centred("QUINTARO"));
        // The redrawn menu must leave nothing of the error message.
        EXPECT_EQ(row(s, 18, 3, 77), "");
    });
    backend.type("q");
    EXPECT_EQ(run.run(run_qu_lanza), 0);
    EXPECT_EQ(backend.children.size(), 1u);  // still the menu's entry: the list is read once
}

TEST_F(LauncherRun, OtherStartErrorsShowTheirNumberAlone) {
    // The number takes two places: 5 and 8 get an extra blank, 11 does not.
    for (auto [error, line] : {std::pair{5, "DOS error #  5"}, {8, "DOS error #  8"}, {11, "DOS error # 11"}}) {
        // Each case needs its own run, with fresh keys and a fresh screen; the fixture's is not
        // used.
        VirtualRun again;
        again.folder.write_file("qu_seman", "");
        again.folder.write_file("qu_numer", "");  // four items: the loading line is on row 20
        // The init capture copies the value, because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        again.backend.child_handler = [error = error](const ChildCall&, TextScreen&) { return ChildResult{error, 0}; };
        again.backend.type("1");
        again.backend.check([error = error, line = line](const TextScreen& s) {
            EXPECT_EQ(row(s, 18, 3, 77), centred(line));
            // Only error 2 has an explanation on this row.
            EXPECT_EQ(row(s, 19, 3, 77), "") << error;
            EXPECT_EQ(row(s, 20, 3, 77), centred("PRESS RETURN ")) << error;
        });
        // Return leaves the message, and the backslash then quits from the menu.
        again.backend.type("\r\\");
        EXPECT_EQ(again.run(run_qu_lanza), 0);
    }
}

TEST_F(LauncherRun, ADrillThatCrashesOrFailsBringsTheMenuBack) {
    present({"qu_seman"});
    backend.child_handler = [](const ChildCall&, TextScreen& child) {
        child.write("half a screen");
        // The start succeeds with error 0; 128 + 9 is the usual shell status of a process killed
        // by signal 9.
        return ChildResult{0, 128 + 9};
    };
    backend.type("1");
    expect_menu();
    backend.type("Q");
    EXPECT_EQ(run.run(run_qu_lanza), 0);
    EXPECT_EQ(backend.children.size(), 1u);
}

TEST_F(LauncherRun, NoDrillPresentEndsWithTheMessageAndNoCredits) {
    // Drills are looked up without their extension, so a file really called QU_SEMAN.EXE does not
    // count, and the launcher is not in its own table.
    present({"qu_lanza", "QU_SEMAN.EXE", "qu_seman.dat"});  // none of them a drill's program file
    // Starting from -1 makes the test fail if the launcher returns without throwing.
    ProgramEnd end{-1, {}};
    try {
        // Called directly, so that the ProgramEnd and its message can be caught here.
        run_qu_lanza(run.platform);
    } catch (const ProgramEnd& e) {
        end = e;
    }
    EXPECT_EQ(end.exit_code, 0);
    EXPECT_EQ(end.message,
              "There are no program files in this directory.\n"
              "Please re-start with the program files in the default\n"
              "drive and directory.");
    EXPECT_EQ(row(screen, 10, 3, 77), centred("There are no program files in this directory."));
    EXPECT_EQ(row(screen, 12, 3, 77), centred("Please re-start with the program files in the default"));
    EXPECT_EQ(row(screen, 14, 3, 77), centred("drive and directory."));
    EXPECT_EQ(row(screen, 1), "");  // no frame
    EXPECT_EQ(screen.cursor_column(), 1);
    EXPECT_EQ(screen.cursor_row(), 16);
    EXPECT_EQ(backend.elapsed(), 0);  // the credits take 2.5 seconds; none were shown
}

TEST_F(LauncherRun, ChosenColoursReachTheMenuAndTheDrillsAndTheStartColoursComeBack) {
    const std::uint8_t start_colours = 0x1E;  // yellow on blue, as if found under the cursor
    // Must come before the run, because the launcher notes its start colours when it begins.
    run.platform.screen.set_attribute(start_colours);
    present({"qu_seman"});
    // C opens the dialog, 3 is green and 2 is blue: background 1 x 16 + text 2 = 0x12.
    backend.type("C32");  // green letters on a blue background
    backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 2, 3, 77), centred("QUINTARO"));
        // Two corners and two inner cells show that the colours cover the screen, not just the
        // menu's text.
        for (auto [column, row_number] : {std::pair{1, 1}, {40, 2}, {60, 13}, {80, 25}})
            EXPECT_EQ(s.cell(column, row_number).attribute, 0x12) << column << "," << row_number;
    });
    backend.type("\r");
    Centis quit_at = -1;
    // Noted just before q is read, so the difference below leaves out the time spent earlier; 250
    // hundredths are 2.5 seconds.
    backend.check([this, &quit_at](const TextScreen&) { quit_at = backend.elapsed(); });
    backend.type("q");

    EXPECT_EQ(run.run(run_qu_lanza), 0);
    ASSERT_EQ(backend.children.size(), 1u);
    EXPECT_EQ(backend.children[0].attribute, 0x12);
    EXPECT_GE(backend.elapsed() - quit_at, 250);  // the credits
    EXPECT_EQ(screen.attribute(), start_colours);
    // The whole screen must be blank in the start colours; ASSERT stops at the first bad cell
    // instead of reporting up to 2000.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) ASSERT_EQ(screen.cell(c, r), (Cell{' ', start_colours})) << c << "," << r;
}

TEST_F(LauncherRun, EveryQuitKeyShowsTheCredits) {
    // With two drills present, 4 is the Quit item; the other keys do not depend on the count.
    for (const char* key : {"4", "Q", "q", "\\"}) {
        VirtualRun again;
        again.folder.write_file("qu_seman", "");
        again.folder.write_file("qu_calen", "");
        again.backend.type(key);
        EXPECT_EQ(again.run(run_qu_lanza), 0) << key;
        EXPECT_TRUE(again.backend.children.empty()) << key;
        EXPECT_GE(again.backend.elapsed(), 250) << key;
    }
}

}  // namespace
}  // namespace qu
