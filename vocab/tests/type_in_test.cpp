// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/type_in.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_kit.h"
#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::centred;
using testing::QuizPass;
using testing::row;
using testing::VirtualRun;

// Checks the type-in quiz: how answers are compared, where the caret and feedback appear, the
// single hint, the word class label, and the menu that chooses format and direction. The quiz
// tests queue keys and screen checks on the virtual backend before they start the pass. The prompt
// and menu tests call those functions directly on a VirtualRun. Screen rows are read as UTF-8,
// while the words are given in code page 437.
constexpr auto english_words = Direction::english_words;
constexpr auto spanish_words = Direction::spanish_words;

// What one answer led to: the two rows are read while the feedback is on the screen, the status
// after the pass.
struct Asked {
    ItemStatus status;
    std::string feedback;  // row 19 inside the frame
    std::string caret;     // row 18 inside the frame
};

// One type-in pass over a table of one word, answered with `keys`.
Asked ask_one(const testing::WordRow& word, Direction direction, const std::string& keys) {
    QuizPass pass({word});
    Asked asked;
    // The check runs once the keys are used up, with the feedback still showing. The Return queued
    // inside it lets the pass end.
    pass.run.backend.type(keys).check([&](const TextScreen& s) {
        asked.feedback = row(s, 19, 2, 79);
        asked.caret = row(s, 18, 2, 79);
        pass.run.backend.type("\r");
    });
    pass.translate(TestFormat::type_in, direction);
    asked.status = pass.status.at(1);
    return asked;
}

TEST(TypeIn, ComparesExactlyAndPutsTheCaretUnderTheFirstDifference) {
    // In code page 437 \xA0 is á and \xA4 is ñ. The letters after them, g and o, are not hex
    // digits, so these literals need no split.
    const testing::WordRow eagle{"eagle", "el \xA0guila", WordClass::noun};
    const testing::WordRow eat{"to eat", "comer", WordClass::verb};
    const testing::WordRow oclock{"o'clock", "en punto"};
    const testing::WordRow year{"year", "el a\xA4o", WordClass::noun};
    // The answer starts in column 31, so the caret stands at 31 plus the number of matching
    // characters. "el aguila" matches three, giving 34; "el a'guila " matches all nine of "el
    // águila", with a' as one letter, giving 40. For "oclock" the caret is at 31 and not 32, which
    // fits o' in the answer counting as one accented letter that differs from the plain o.
    const struct {
        testing::WordRow word;
        Direction direction;
        std::string keys;
        int caret_column;  // 0: right
    } cases[] = {
        {eagle, english_words, "el a'guila\r", 0},
        {eagle, english_words, "El a'guila\r", 31},
        {eagle, english_words, "el aguila\r", 34},
        {eagle, english_words, "a'guila\r", 31},
        {eagle, english_words, "el a'guila \r", 40},  // longer than the answer
        {eagle, english_words, "\r", 31},
        {eat, spanish_words, "eat\r", 31},
        {eat, spanish_words, "to eat\r", 0},
        {year, english_words, "el an~o\r", 0},
        {year, english_words, "el a\xA4o\r", 0},  // ñ typed directly
        // An English answer with an apostrophe after a vowel can be typed as written.
        {oclock, spanish_words, "o'clock\r", 0},
        {oclock, spanish_words, "oclock\r", 31},
    };
    for (const auto& c : cases) {
        const Asked asked = ask_one(c.word, c.direction, c.keys);
        // The expected answer is in the language that is not shown: english_words shows English
        // and wants Spanish.
        const std::string& answer = c.direction == english_words ? c.word.spanish : c.word.english;
        if (c.caret_column == 0) {
            EXPECT_EQ(asked.status, ItemStatus::right) << c.keys;
            EXPECT_EQ(asked.feedback, centred("MUY BIEN!")) << c.keys;
            EXPECT_EQ(asked.caret, "") << c.keys;
        } else {
            EXPECT_EQ(asked.status, ItemStatus::wrong) << c.keys;
            // The row is read from column 2, so a caret in column 31 has 29 blanks before it.
            EXPECT_EQ(asked.caret, std::string(static_cast<std::size_t>(c.caret_column - 2), ' ') + "^") << c.keys;
            // The feedback shows the answer as the data file writes it.
            EXPECT_EQ(asked.feedback, centred(" No. Correct answer: " + answer)) << c.keys;
        }
    }
}

TEST(TypeIn, TheHintIsGivenOnceAndASecondQuestionMarkIsWrong) {
    // The title differs from the word by one letter, so the checks on rows 8 and 23 can tell the
    // two apart.
    QuizPass pass({{"the houses", "las casas", WordClass::noun}}, "The house");
    auto& run = pass.run;
    run.backend.check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 8, 2, 79), centred("the houses"));
        EXPECT_EQ(row(s, 3, 75, 79), "noun");
        EXPECT_EQ(row(s, 23, 2, 79), centred("The house"));
        EXPECT_EQ(s.cursor_column(), 31);
        EXPECT_EQ(s.cursor_row(), 17);
    });
    // The first question mark brings the hint during a pause and leaves the question open.
    run.backend.type("?\r").check_during_pause(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 10, 2, 79), centred("Hint: las c")); });
    // After the pause the hint is gone. The second question mark is compared like any other answer
    // and differs at the first character, hence the caret in column 31.
    run.backend.check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 10, 2, 79), "");
        run.backend.type("?\r").check([](const TextScreen& after) {
            EXPECT_EQ(row(after, 18, 31, 40), "^");
            EXPECT_EQ(row(after, 19, 2, 79), centred(" No. Correct answer: las casas"));
        });
        // Queued after the inner check, so the feedback is still there when that check reads it.
        run.backend.type("\r");
    });
    pass.translate(TestFormat::type_in, english_words);
    EXPECT_EQ(pass.status.at(1), ItemStatus::wrong);
}

TEST(TypeIn, TheClassLabelEndsInColumn78AndAnUnmarkedWordErasesIt) {
    VirtualRun run;
    run.call([](Platform& p) {
        open_split_screen(p);
        show_type_in_prompt(p, "green", "Colours", WordClass::adjective);
    });
    // Columns 45 to 78 are 34 wide, and 25 blanks plus the 9 letters of "adjective" fill them
    // exactly.
    EXPECT_EQ(row(run.platform.screen, 3, 45, 78), std::string(25, ' ') + "adjective");
    // Uses the same run without opening the screen again, so the longer label from before is still
    // there to be overwritten. The 73 blanks before "verb" show that none of it remains.
    run.call([](Platform& p) { show_type_in_prompt(p, "to eat", "Verbs", WordClass::verb); });
    EXPECT_EQ(row(run.platform.screen, 3, 2, 78), std::string(73, ' ') + "verb");
    run.call([](Platform& p) { show_type_in_prompt(p, "hello", "Greetings", WordClass::unmarked); });
    EXPECT_EQ(row(run.platform.screen, 3, 2, 79), "");
    // The erasing must stop short of the frame in column 80.
    EXPECT_EQ(row(run.platform.screen, 3, 80), "║");
}

// Each case leaves both questions answered, by a digit or by Return. In the third case q, 3 and x
// are passed over, then 1 picks type_in and 2 picks spanish_words.
TEST(ChooseTestFormat, OffersTheStartValuesAsDefaults) {
    const struct {
        std::string keys;
        TestFormat format;
        Direction direction;
    } cases[] = {
        {"\r\r", TestFormat::type_in, english_words},
        {"2\r", TestFormat::multiple_choice, english_words},
        {"q3x1"
         "2",
         TestFormat::type_in, spanish_words},  // only 1, 2 and Return are taken
    };
    for (const auto& c : cases) {
        VirtualRun run;
        // Both variables start at the opposite of what two Returns give, so the first case passes
        // only if the function sets them itself.
        TestFormat format = TestFormat::multiple_choice;
        Direction direction = spanish_words;
        run.backend.type(c.keys);
        run.call([&](Platform& p) { choose_test_format(p, format, direction); });
        EXPECT_EQ(format, c.format) << c.keys;
        EXPECT_EQ(direction, c.direction) << c.keys;
    }
}

}  // namespace
}  // namespace qu
