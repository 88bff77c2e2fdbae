// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog: its two menus, the pairs it refuses and its defaults.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "launcher/screen_colours.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

TEST(ChangeColours, LetterMenuHasNoDefaultMark) {
    VirtualRun run;
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 10, 44), "Color of letters:");
        EXPECT_EQ(row(s, 5, 25, 79), "<1>  Black");
        EXPECT_EQ(row(s, 7, 25, 79), "<2>  Blue");
        EXPECT_EQ(row(s, 9, 25, 79), "<3>  Green");
        EXPECT_EQ(row(s, 11, 25, 79), "<4>  White");
        EXPECT_EQ(row(s, 14, 1, 1), "╠");  // on the split screen
        EXPECT_EQ(s.cursor_row(), 17);
        EXPECT_EQ(s.cursor_column(), 31);
    });
    run.backend.type("\r\r");
    run.call(change_colours);
}

// A terminal without colours: one line says so, and the colours stay as they were.
TEST(ChangeColours, ATerminalWithoutColoursIsToldSo) {
    VirtualRun run;
    run.backend.colours_shown = false;
    run.platform.screen.set_attribute(0x07);
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 17, 1, 80),
                  "║               This terminal shows no colours.  PRESS RETURN                  ║");
        EXPECT_EQ(row(s, 5, 25, 79), "");
    });
    run.backend.type("\r");
    run.call(change_colours);
    EXPECT_EQ(run.platform.screen.attribute(), 0x07);
}

TEST(ChangeColours, BackgroundMenuRefusesTheLettersOwnColourAndMarksItsDefault) {
    struct Case {
        char letters;
        const char* title;
        const char* items[4];
    } cases[] = {
        {'1', "Selected Black text, now select background color:", {"(not available)", "Blue", "Green", "[ Grey ]"}},
        {'2', "Selected Blue text, now select background color:", {"Black", "(not available)", "Green", "[ Grey ]"}},
        {'3', "Selected Green text, now select background color:", {"[ Black ]", "Blue", "(not available)", "Grey"}},
        {'4', "Selected White text, now select background color:", {"[ Black ]", "Blue", "Green", "(not available)"}},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.backend.type(std::string(1, c.letters));
        run.backend.check([&c](const TextScreen& s) {
            EXPECT_EQ(row(s, 3, 10, 79), c.title) << c.letters;  // runs past column 44
            for (int i = 1; i <= 4; ++i)
                EXPECT_EQ(row(s, 3 + 2 * i, 25, 79), "<" + std::to_string(i) + ">  " + c.items[i - 1]) << c.letters;
        });
        run.backend.type("\r");
        run.call(change_colours);
    }
}

TEST(ChangeColours, ChoicesRefusalsAndDefaults) {
    struct Case {
        const char* keys;  // every key must be read: a refused key keeps the dialog open
        std::uint8_t colours;
    } cases[] = {
        {"\r\r", 0x0F},       // white on black
        {"11\r", 0x70},       // black letters: black refused, Return gives grey
        {"22\r", 0x71},       // blue letters: blue refused, Return gives grey
        {"33\r", 0x02},       // green letters: green refused, Return gives black
        {"44\r", 0x0F},       // white letters: grey refused, Return gives black
        {"32", 0x12},         // green on blue
        {"14", 0x70},         // black on grey
        {"42", 0x1F},         // bright white on blue
        {"x05c\r7 1", 0x0F},  // keys outside 1-4 are refused in both menus
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.platform.screen.set_attribute(0x4E);
        run.backend.type(c.keys);
        run.call(change_colours);
        EXPECT_EQ(run.platform.screen.attribute(), c.colours) << c.keys;
        EXPECT_EQ(run.backend.key_waits(), static_cast<int>(std::string(c.keys).size())) << c.keys;
    }
}

}  // namespace
}  // namespace qu
