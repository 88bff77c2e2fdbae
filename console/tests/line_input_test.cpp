// SPDX-License-Identifier: GPL-3.0-or-later
// The answer line of the split screen and the yes/no question built on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "console/line_input.h"
#include "console/screen_kit.h"
#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// Runs read_answer_line with the keys the script holds; returns the answer.
std::string read_with(VirtualRun& run, int limit) {
    // Several cases expect an empty answer, so the variable starts with other text. Started empty,
    // it would let those cases pass even if nothing had been assigned.
    std::string answer = "unset";
    run.call([&](Platform& p) { answer = read_answer_line(p, limit); });
    return answer;
}

// With a limit of one, the first counted character ends the input without Return. Backspace and
// the arrows are read and passed over when the line is empty. An apostrophe with no vowel before
// it is an ordinary character, while in "a'" the input is over before the apostrophe is read.
TEST(ReadAnswerLine, LimitOneEndsOnTheFirstOrdinaryKey) {
    struct Case {
        const char* name;
        std::function<void(VirtualBackend&)> keys;
        std::string answer;
    } cases[] = {
        {"digit", [](VirtualBackend& b) { b.type("2"); }, "2"},
        {"Return alone", [](VirtualBackend& b) { b.type("\r"); }, ""},
        {"Backspace first", [](VirtualBackend& b) { b.type("\b7"); }, "7"},
        {"arrows first",
         [](VirtualBackend& b) {
             b.press_extended(key::scan::left).press_extended(key::scan::right).press_extended(key::scan::up);
             b.type("5");
         },
         "5"},
        {"apostrophe first", [](VirtualBackend& b) { b.type("'"); }, "'"},
        {"a, then apostrophe", [](VirtualBackend& b) { b.type("a'"); }, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRun run;
        c.keys(run.backend);
        EXPECT_EQ(read_with(run, 1), c.answer);
        const auto& s = run.platform.screen;
        EXPECT_EQ(row(s, 17, 31, 31), c.answer);
        // The cursor stands just after the text: column 31 for an empty answer, 32 for one
        // character.
        EXPECT_EQ(s.cursor_column(), 31 + static_cast<int>(c.answer.size()));
    }
}

TEST(ReadAnswerLine, ApostropheAfterAVowelTurnsItAndDoesNotCount) {
    VirtualRun run;
    // Five keys fill four columns, 31 to 34, because the apostrophe changes the a already shown
    // there. The cursor therefore waits in 35.
    run.backend.type("el a'").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 17, 31, 40), "el á");
        EXPECT_EQ(s.cursor_column(), 35);
    });
    run.backend.type("guila\r");
    EXPECT_EQ(read_with(run, 10), "el \xA0guila");
    EXPECT_ROW(run.platform.screen, 17, std::string(30, ' ') + "el águila");

    // Nine characters were counted: one more ends the input without Return.
    VirtualRun again;
    // The á counts once, which makes the final s the tenth character. If the apostrophe counted
    // too, the input would end one key earlier and return the word without its s.
    again.backend.type("el a'guilas");
    EXPECT_EQ(read_with(again, 10), "el \xA0guilas");
}

TEST(ReadAnswerLine, FortyShownThirtyFiveKept) {
    VirtualRun run;
    std::string typed;
    // The letters run through the alphabet and start again, so neighbouring positions differ and a
    // cut at the wrong place shows in the comparison.
    for (int i = 0; i < 40; ++i) typed += static_cast<char>('a' + i % 26);
    run.backend.type(typed);  // no Return: the fortieth character ends the input
    // The limit of 40 governs what may be typed and shown, while the returned text stops at 35.
    // The cursor follows the shown text: 31 plus 40 is 71.
    EXPECT_EQ(read_with(run, 40), typed.substr(0, 35));
    EXPECT_ROW(run.platform.screen, 17, std::string(30, ' ') + typed);
    EXPECT_EQ(run.platform.screen.cursor_column(), 71);
}

// The answer is always the beginning of what the line shows, also when keys are
// typed and erased beyond the thirty-five characters kept.
TEST(ReadAnswerLine, AnswerIsTheStartOfTheShownTextBeyondThirtyFive) {
    // Thirty-four characters leave room for exactly one more in the kept answer, so whatever comes
    // next in a script is the 35th.
    const std::string b34(34, 'b');
    // In the first script 37 characters are shown, three erasures leave 34, and x becomes the 35th
    // and is kept. In the second, two erasures leave 35 with c as the last, so f is shown as the
    // 36th but not returned. A marker after the 36th character changes the screen and leaves the
    // answer alone; after the 35th it changes both.
    struct Case {
        const char* name;
        std::string keys;
        std::string shown;
        std::string answer;
    } cases[] = {
        {"erase back from 37 shown", b34 + "cde\b\b\bx\r", b34 + "x", b34 + "x"},
        {"erase to 35, then type on", b34 + "cde\b\bf\r", b34 + "cf", b34 + "c"},
        {"marker on the 36th", b34 + "ae'\r", b34 + "aé", b34 + "a"},
        {"marker on the 35th", b34 + "a'e\r", b34 + "áe", b34 + "\xA0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRun run;
        run.backend.type(c.keys);
        EXPECT_EQ(read_with(run, 40), c.answer);
        EXPECT_ROW(run.platform.screen, 17, std::string(30, ' ') + c.shown);
    }
}

TEST(ReadAnswerLine, BlanksColumns3To77OfRow17First) {
    VirtualRun run;
    // A full row of x marks the edges of the cleared field: columns 1, 2 and 78 to 80 have to keep
    // theirs.
    run.call([](Platform& p) { write_at(p, 1, 17, std::string(80, 'x')); });
    run.backend.check([](const TextScreen& s) {
        EXPECT_ROW(s, 17, "xx" + std::string(75, ' ') + "xxx");
        EXPECT_EQ(s.cursor_column(), 31);
        EXPECT_EQ(s.cursor_row(), 17);
    });
    run.backend.type("\r");
    EXPECT_EQ(read_with(run, 35), "");
}

TEST(ReadAnswerLine, DeleteAndLeftArrowEraseLikeBackspace) {
    std::function<void(VirtualBackend&)> erase_keys[] = {
        [](VirtualBackend& b) { b.type("\b"); },
        [](VirtualBackend& b) { b.press_extended(key::scan::del); },
        [](VirtualBackend& b) { b.press_extended(key::scan::left); },
    };
    for (const auto& erase : erase_keys) {
        VirtualRun run;
        run.call([](Platform& p) { write_at(p, 1, 17, std::string(80, 'x')); });
        // The vowel and its apostrophe become one character on the line. A single erasure must
        // therefore remove the whole á and leave the cursor in column 32, not bring back a plain
        // a.
        run.backend.type("sa'");
        erase(run.backend);
        run.backend.check([](const TextScreen& s) {
            EXPECT_EQ(row(s, 17, 31, 33), "s");
            EXPECT_EQ(s.cursor_column(), 32);
        });
        erase(run.backend);
        erase(run.backend);  // nothing left to erase: the cursor stays in column 31
        run.backend.check([](const TextScreen& s) { EXPECT_EQ(s.cursor_column(), 31); });
        run.backend.type("lo\r");
        EXPECT_EQ(read_with(run, 35), "lo");
        // Erased cells are left blank and "lo" starts again in column 31. The 28 blanks before it
        // and the 45 after it are the rest of the cleared field.
        EXPECT_ROW(run.platform.screen, 17, "xx" + std::string(28, ' ') + "lo" + std::string(45, ' ') + "xxx");
    }
}

TEST(ReadAnswerLine, OtherExtendedKeysAreIgnored) {
    VirtualRun run;
    run.backend.type("ab");
    // Left arrow and Delete are missing from this list because they erase. The other keys come
    // between b and c, so one that erased or counted as text would change the answer or the cursor
    // column.
    for (std::uint8_t scan : {key::scan::right, key::scan::home, key::scan::end, key::scan::up, key::scan::down,
                              key::scan::f1, key::scan::f10, key::scan::f12, key::scan::insert})
        run.backend.press_extended(scan);
    run.backend.check([](const TextScreen& s) { EXPECT_EQ(s.cursor_column(), 33); });
    run.backend.type("c\r");
    EXPECT_EQ(read_with(run, 10), "abc");
    EXPECT_ROW(run.platform.screen, 17, std::string(30, ' ') + "abc");
}

TEST(ReadAnswerLine, ControlKeysNeitherCountNorDraw) {
    VirtualRun run;
    // Bell, Escape and Tab come between the two letters. The cursor in column 33 shows that only a
    // and b took up space, and the bell count shows that the control character was not sent on to
    // the screen.
    run.backend.type("a\x07\x1B\tb").check([](const TextScreen& s) {
        EXPECT_EQ(s.cursor_column(), 33);
        EXPECT_EQ(s.bells_rung(), 0);
    });
    // Three backspaces meet two characters. The third finds an empty answer and must not move back
    // past column 31.
    run.backend.type("\b\b\b\r");
    EXPECT_EQ(read_with(run, 10), "");
    EXPECT_ROW(run.platform.screen, 17, "");  // nothing before the answer was rubbed out
}

// Return takes the default. Any other key is compared with y and Y, so x means no even when the
// default is yes.
TEST(AskYesNo, AnswersAndDefaults) {
    struct Case {
        std::string keys;
        bool default_answer;
        bool result;
    } cases[] = {
        {"\r", true, true}, {"y", true, true},    {"Y", true, true},  {"n", true, false},
        {"x", true, false}, {"\r", false, false}, {"y", false, true}, {"N", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("keys " + c.keys + (c.default_answer ? ", default yes" : ", default no"));
        VirtualRun run;
        run.backend.type(c.keys);
        // Starting from the opposite of the expected value makes the case fail if the call does
        // not assign a result.
        bool result = !c.result;
        run.call([&](Platform& p) { result = ask_yes_no(p, "Review incorrect answers ([Y]/n)?", c.default_answer); });
        EXPECT_EQ(result, c.result);
    }
}

TEST(AskYesNo, DiscardsKeysTypedAheadAndAsksOnTheSplitScreen) {
    VirtualRun run;
    run.backend.type_at(0, "n");  // typed before the question: must not answer it
    run.backend.check([](const TextScreen& s) {
        // The question has 33 characters and is centred on row 8, which puts it in columns 23 to
        // 55.
        EXPECT_EQ(row(s, 8, 23, 55), "Review incorrect answers ([Y]/n)?");
        EXPECT_EQ(row(s, 14, 1, 2), "╠═");
        EXPECT_EQ(s.cursor_column(), 31);
        EXPECT_EQ(s.cursor_row(), 17);
    });
    // Return picks the default, yes. Had the early n stayed in the buffer, it would have answered
    // no before this key was read.
    run.backend.type("\r");
    bool result = false;
    run.call([&](Platform& p) { result = ask_yes_no(p, "Review incorrect answers ([Y]/n)?", true); });
    EXPECT_TRUE(result);
}

}  // namespace
}  // namespace qu
