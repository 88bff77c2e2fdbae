// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton the programs share: main menu, instructions page, feedback line and the
// question asked until it is answered right.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/drill_kit.h"
#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// The whole answer has to match: spaces are not trimmed, so " q" and "q " are ordinary answers,
// and a longer word beginning with q does not quit.
TEST(QuitAnswer, IsOneQuitKeyAndNothingElse) {
    for (const char* quit : {"q", "Q", "\\"}) EXPECT_TRUE(is_quit_answer(quit)) << quit;
    for (const char* other : {"", "qq", " q", "q ", "x", "/", "quit"}) EXPECT_FALSE(is_quit_answer(other)) << other;
}

// Besides the item digits and the quit keys, the menu accepts the characters passed as extra keys,
// and their case matters. With "C" allowed, "cC" refuses the small letter and takes the capital;
// with nothing allowed, "C3" refuses C and takes 3.
TEST(MainMenu, ReturnsTheFirstAcceptedKeyAndReturnChoosesTheBracketedItem) {
    const ItemList items = {"Read", "[ Start ]", "Options", "Quit"};
    struct Case {
        const char* keys;  // every key must be read: a refused key brings the menu back
        std::string more_keys;
        char chosen;
    } cases[] = {
        {"\r", "", '2'},  {"1", "", '1'},     {"4", "", '4'},   {"q", "", 'q'},  {"Q", "", 'Q'},
        {"\\", "", '\\'}, {"05x\r", "", '2'}, {"cC", "C", 'C'}, {"C3", "", '3'},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.backend.type(c.keys);
        char chosen = 0;
        run.call([&](Platform& p) { chosen = main_menu(p, "TITLE", items, c.more_keys); });
        EXPECT_EQ(chosen, c.chosen) << "keys: " << c.keys;
        // Counting the waits shows that refused keys were really read one by one. "05x\r" must
        // wait four times: three refusals, then Return for item 2.
        EXPECT_EQ(run.backend.key_waits(), static_cast<int>(std::string(c.keys).size())) << "keys: " << c.keys;
    }
}

TEST(MainMenu, DrawsTheFrameAndTheMenuAndIgnoresExtendedKeys) {
    VirtualRun run;
    // The check runs once F1 has been read, so it sees the menu still on the screen and waiting.
    // Three items stand on rows 7, 10 and 13, which puts the second on row 10.
    run.backend.press_extended(key::scan::f1).check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 1, 1, 1), "╔");
        EXPECT_EQ(row(s, 2, 3, 77), std::string(34, ' ') + "TITLE");
        EXPECT_EQ(row(s, 10, 25, 79), "<2>  [ Start ]");
    });
    run.backend.type("1");
    char chosen = 0;
    run.call([&](Platform& p) { chosen = main_menu(p, "TITLE", {"Read", "[ Start ]", "Quit"}); });
    EXPECT_EQ(chosen, '1');
}

// Return is tied to the item in brackets. With none it is refused like any other unknown key, and
// the menu goes on to read the 2.
TEST(MainMenu, WithoutABracketedItemReturnIsRefused) {
    VirtualRun run;
    run.backend.type("\r2");
    char chosen = 0;
    run.call([&](Platform& p) { chosen = main_menu(p, "T", {"a", "b"}); });
    EXPECT_EQ(chosen, '2');
}

// The choice comes back as a single character, so a tenth item would have no digit of its own. The
// script holds no keys here: the exception has to come before the menu waits for one.
TEST(MainMenu, MoreThanNineItemsAreRefused) {
    VirtualRun run;
    EXPECT_THROW(main_menu(run.platform, "T", ItemList(10, "x")), std::invalid_argument);
}

TEST(InstructionsPage, WritesThePageWaitsForReturnAndClears) {
    VirtualRun run;
    // Body lines take consecutive rows from body_row, and an empty string uses up its row: "third"
    // lands on row 7. No title position is given, so the title is centred on row 2.
    const InstructionsPage page = {
        .title = "TITLE",
        .body_column = 10,
        .body_row = 5,
        .body = {"first", "", "third"},
        .prompt = "PRESS RETURN",
        .prompt_column = 20,
        .prompt_row = 9,
        .input_row = 10,
        .input_blanks = 4,
    };
    // The old text stands on row 1, where the page writes nothing, so finding that row blank
    // proves that the screen was cleared before drawing.
    run.platform.screen.write("old text");
    // The check sits between the letters and Return, the one moment when the page can be seen with
    // typing on it. It also shows that ordinary keys do not end the wait.
    run.backend.type("ab")
        .check([](const TextScreen& s) {
            EXPECT_ROW(s, 1, "");
            EXPECT_ROW(s, 2, std::string(36, ' ') + "TITLE");
            EXPECT_ROW(s, 5, std::string(9, ' ') + "first");
            EXPECT_ROW(s, 6, "");
            EXPECT_ROW(s, 7, std::string(9, ' ') + "third");
            EXPECT_ROW(s, 9, std::string(19, ' ') + "PRESS RETURN");
            EXPECT_ROW(s, 10, "    ab");  // the typing is echoed after the blanks
        })
        .type("\r");
    run.call([&](Platform& p) { show_instructions_page(p, page); });
    for (int r = 1; r <= 25; ++r) EXPECT_ROW(run.platform.screen, r, "");
}

TEST(InstructionsPage, TitleAtAFixedColumn) {
    VirtualRun run;
    // Column 29 gives 28 leading spaces. Centred, a title of twelve characters would start in
    // column 34, so the check can tell a fixed column from centring.
    run.backend.check([](const TextScreen& s) { EXPECT_ROW(s, 3, std::string(28, ' ') + "SPANISH MATH"); }).type("\r");
    run.call(
        [](Platform& p) { show_instructions_page(p, {.title = "SPANISH MATH", .title_row = 3, .title_column = 29}); });
}

TEST(FlashCentredLine, ShowsForASecondThenTheRowIsDeleted) {
    VirtualRun run;
    // The line is gone again by the time the call returns, so it has to be looked at while the
    // pause runs.
    run.backend.check_during_pause([](const TextScreen& s) { EXPECT_ROW(s, 21, std::string(34, ' ') + "¡MUY BIEN!"); });
    run.call([](Platform& p) {
        write_at(p, 1, 22, "below");
        // \xAD is the inverted exclamation mark in code page 437. The escape ends there because M
        // is not a hexadecimal digit; a letter from A to F in its place would be read as part of
        // the number.
        flash_centred_line(p, "\xADMUY BIEN!", 21);
    });
    // Time is counted in hundredths of a second. One second is 100, and up to two hundredths more
    // are accepted.
    EXPECT_GE(run.backend.elapsed(), 100);
    EXPECT_LE(run.backend.elapsed(), 102);
    // Deleting row 21 pulls the text of row 22 up into it. Merely blanking the row would leave
    // "below" where it was.
    EXPECT_ROW(run.platform.screen, 21, "below");
    EXPECT_ROW(run.platform.screen, 25, "");
}

// A question whose right answer is "si", with every step of the skeleton recorded.
struct RecordedQuestion {
    std::vector<std::string> tries;
    std::vector<std::string> steps;
    bool empty_shows_answer = false;

    bool ask() {
        // The index is shared by reference with read_try and moves on with each try. The reference
        // stays valid because the question is asked and finished before ask returns.
        std::size_t next = 0;
        return ask_until_right({
            .read_try =
                [&] {
                    EXPECT_LT(next, tries.size()) << "asked once too often";
                    // When the tries run out, a quit answer ends the loop. Without it a skeleton
                    // that asked too often would go on asking for ever, and the failure recorded
                    // above would not be reported.
                    return next < tries.size() ? tries[next++] : std::string("q");
                },
            .is_right = [](const std::string& answer) { return answer == "si"; },
            .show_answer = [&] { steps.push_back("answer"); },
            .say_wrong = [&] { steps.push_back("wrong"); },
            .praise = [&] { steps.push_back("praise"); },
            .empty_try_shows_answer = empty_shows_answer,
        });
    }
};

// The recorded steps show the order as well as the outcome: "no", "?", "si" must give wrong,
// answer, praise. Quitting records no step, and an empty try is wrong unless the question asks for
// the answer to be shown.
TEST(AskUntilRight, EachTryMeansOneThing) {
    struct Case {
        std::vector<std::string> tries;
        bool empty_shows_answer;
        bool answered;
        std::vector<std::string> steps;
    } cases[] = {
        {{"si"}, false, true, {"praise"}},
        {{"no", "?", "si"}, false, true, {"wrong", "answer", "praise"}},
        {{"", "si"}, false, true, {"wrong", "praise"}},
        {{"", "si"}, true, true, {"answer", "praise"}},
        {{"no", "q"}, false, false, {"wrong"}},
        {{"\\"}, false, false, {}},
        {{"Q"}, true, false, {}},
        {{"qq", "q ", "q"}, false, false, {"wrong", "wrong"}},
    };
    for (auto& c : cases) {
        RecordedQuestion q{c.tries, {}, c.empty_shows_answer};
        EXPECT_EQ(q.ask(), c.answered) << ::testing::PrintToString(c.tries);
        EXPECT_EQ(q.steps, c.steps) << ::testing::PrintToString(c.tries);
    }
}

}  // namespace
}  // namespace qu
