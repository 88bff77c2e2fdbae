// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbers_drill.h"
#include "numbers/number_questions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {

// Kinds by number in failure messages.
void PrintTo(QuestionKind kind, std::ostream* out) { *out << "kind " << static_cast<int>(kind); }

namespace {

using testing::row;
using testing::VirtualRun;

const std::string prompt = std::string(7, ' ') + "?";  // "? " in column 8, trailing blank trimmed

// The numbers stay at -1 until they are read from the screen. A numeral question has only one
// number, so its b remains -1, and its result is a itself.
struct ShownQuestion {
    QuestionKind kind = QuestionKind::none;
    int a = -1;
    int b = -1;
    int result() const {
        switch (kind) {
            case QuestionKind::subtraction: return a - b;
            case QuestionKind::addition: return a + b;
            case QuestionKind::multiplication: return a * b;
            default: return a;
        }
    }
};

std::string without_leading_blanks(std::string text) {
    // On an all-blank text the search finds nothing and returns npos, which makes erase remove
    // everything, so the result is empty.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Where the caret belongs, read off the scale: under the digit of the value on scale 10;
// on scale 100 under the tens digit, or the first or second = after it.
int caret_column(int value, int scale) {
    if (scale == 10) return 3 + 3 * value;
    int units = value % 10;
    // Reached by another route than the sum in draw_number_line, so each checks the other. For 45
    // this gives 3 + 12 + 2 = 17, and there the offset is 4 + 9 + 1 = 14 from column 3, also 17.
    return 3 + 3 * (value / 10) + (units == 0 ? 0 : units <= 4 ? 1 : 2);
}

// Reads a question off the 40-column screen, checking its layout on the way.
struct QuestionReader {
    const NumberWords words = build_number_words();

    // Turns a displayed word back into its number by searching the table. An unknown word records
    // a failure but does not stop the test, so callers must cope with -1.
    int number_of(const std::string& utf8) const {
        for (int n = 0; n <= 99; ++n)
            if (cp437_to_utf8(words[n]) == utf8) return n;
        ADD_FAILURE() << "not a number word: |" << utf8 << "|";
        return -1;
    }

    int number_before_question_mark(const TextScreen& s, int row_number) const {
        std::string text = without_leading_blanks(row(s, row_number));
        EXPECT_TRUE(!text.empty() && text.back() == '?') << text;
        // The expectation above does not stop the function, so the empty case needs its own guard:
        // pop_back on an empty string is undefined.
        if (!text.empty()) text.pop_back();
        return number_of(text);
    }

    void expect_number_line(const TextScreen& s, int row_number, int value, int scale) const {
        EXPECT_ROW(s, row_number, std::string("  0==1==2==3==4==5==6==7==8==9==") + (scale == 10 ? "10" : "100"));
        // Columns count from 1, so a caret in column 17 has 16 blanks before it.
        EXPECT_ROW(s, row_number + 1, std::string(caret_column(value, scale) - 1, ' ') + "^");
    }

    // The question on the screen, its layout checked: 40 columns, the heading, the prompt
    // waiting on an empty line, nothing on the message row, and for the arithmetic the
    // number lines on the right scale with the carets under the numbers.
    ShownQuestion read_question(const TextScreen& s) const {
        // The heading tells the two layouts apart: row 4 for a numeral, row 3 for arithmetic. With
        // neither, the kind stays none and the failure near the end prints the whole screen.
        ShownQuestion q;
        EXPECT_EQ(s.width(), 40);
        EXPECT_ROW(s, 22, "");
        if (row(s, 4) == std::string(9, ' ') + "¿Cuál es el número") {
            q.kind = QuestionKind::numeral;
            q.a = number_before_question_mark(s, 7);
            EXPECT_ROW(s, 12, prompt);
            EXPECT_EQ(s.cursor_row(), 12);
        } else if (row(s, 3) == std::string(13, ' ') + "¿Cuántos son") {
            std::string operator_word = without_leading_blanks(row(s, 10));
            q.kind = operator_word == "menos" ? QuestionKind::subtraction
                     : operator_word == "más" ? QuestionKind::addition  // á: "mas" means "but"
                     : operator_word == "por" ? QuestionKind::multiplication
                                              : QuestionKind::none;
            q.a = number_of(without_leading_blanks(row(s, 5)));
            q.b = number_before_question_mark(s, 13);
            // Both operands and the result must be 10 or less for the short scale. 7 and 5 fit by
            // themselves, but their sum of 12 calls for the scale of 100.
            int scale = q.a <= 10 && q.b <= 10 && q.result() <= 10 ? 10 : 100;
            expect_number_line(s, 7, q.a, scale);
            expect_number_line(s, 15, q.b, scale);
            EXPECT_ROW(s, 19, prompt);
            EXPECT_EQ(s.cursor_row(), 19);
        }
        // Just after the "? " in columns 8 and 9, which shows that nothing has been typed or left
        // over on the answer line.
        EXPECT_EQ(s.cursor_column(), 10);
        if (q.kind == QuestionKind::none) ADD_FAILURE() << "no question on the screen\n" << screen_dump(s);
        return q;
    }

    // A numeral is answered in digits, everything else in words. The result indexes the table
    // directly, so it must be 0 to 99; answer_questions tests that before it calls this. The words
    // go in as stored, accented letters included, without the apostrophe.
    std::string right_answer(const ShownQuestion& q) const {
        return q.kind == QuestionKind::numeral ? std::to_string(q.a) : words[q.result()];
    }
};

// The whole program; checks in the key script read each question off the screen and
// answer it.
class NumbersDrillRun : public ::testing::Test {
protected:
    VirtualRun run;
    QuestionReader reader;
    // Filled by answer_questions while the program runs; the tests examine it once the run is
    // over.
    std::vector<ShownQuestion> asked;

    ShownQuestion read_question(const TextScreen& s) const { return reader.read_question(s); }
    std::string right_answer(const ShownQuestion& q) const { return reader.right_answer(q); }

    // From the next key wait on, answers `count` questions right as they come, then quits
    // the test with q and the program with 4.
    void answer_questions(int count) {
        // The questions are random, so the keys cannot be written down in advance. Each check runs
        // when the program waits for a key, reads the question, queues its answer and then queues
        // the check for the next one.
        run.backend.check([this, count](const TextScreen& s) {
            // At a count of 0 the screen is not read; the blank question has kind none and so
            // takes the quitting branch below.
            ShownQuestion q = count > 0 ? read_question(s) : ShownQuestion{};
            // An unreadable question or a result without a word also quits, which ends the run in
            // good order and keeps right_answer inside the table. The tests then notice that too
            // few questions were collected.
            if (q.kind == QuestionKind::none || q.result() < 0 || q.result() > 99) {
                run.backend.type("q\r4");
                return;
            }
            asked.push_back(q);
            run.backend.type(right_answer(q) + "\r");
            // Queued after the answer, so the next check sees the screen that follows it.
            answer_questions(count - 1);
        });
    }

    // Starts from the menu and ends there, so start_test can follow directly.
    void choose_largest_number(const std::string& typed) { run.backend.type("3").type(typed + "\r"); }
    // Return alone at the menu picks the start item.
    void start_test() { run.backend.type("\r"); }
};

// Forty questions are answered in one run, and read_question checks the layout of each, including
// the choice of scale, as it goes by.
TEST_F(NumbersDrillRun, LargestNumberTenKeepsEveryNumberWithinTenOnTheScaleOfTen) {
    choose_largest_number("10");
    start_test();
    answer_questions(40);
    EXPECT_EQ(run.run(run_qu_numer), 0);
    ASSERT_EQ(asked.size(), 40u);
    int arithmetic = 0;
    for (const auto& q : asked) {
        EXPECT_LE(q.a, 10);
        // For a numeral question b is -1 and passes trivially; the limit matters for the
        // arithmetic kinds.
        EXPECT_LE(q.b, 10);
        EXPECT_LE(q.result(), 10) << q.a << " and " << q.b;  // the scale of 10 is checked with each question
        if (q.kind != QuestionKind::numeral) ++arithmetic;
    }
    // Without a fair share of arithmetic, the limits on b and on the result would hardly have been
    // tested.
    EXPECT_GT(arithmetic, 10);
}

// With 0 as the largest number the operands can only be 0, and each result is 0 as well, so the
// order of the kinds can be seen undisturbed.
TEST_F(NumbersDrillRun, LargestNumberZeroAsksOnlyAboutCeroAndNeverTheSameKindTwice) {
    choose_largest_number("0");
    start_test();
    answer_questions(24);
    EXPECT_EQ(run.run(run_qu_numer), 0);
    ASSERT_EQ(asked.size(), 24u);
    std::set<QuestionKind> kinds;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].a, 0);
        // A numeral question has no second number, and its b is still -1.
        if (asked[i].kind != QuestionKind::numeral) {
            EXPECT_EQ(asked[i].b, 0);
        }
        // With cero nothing is ever dropped, so the shown questions are all the attempts.
        if (i > 0) {
            EXPECT_NE(asked[i].kind, asked[i - 1].kind) << "question " << i;
        }
        kinds.insert(asked[i].kind);
    }
    // All four kinds have to turn up, which also rules out a mere alternation between two of them.
    EXPECT_EQ(kinds.size(), 4u);
}

// Leaves the largest number at its default of 99 and looks at the wide range: results that still
// have a word, and subtractions that never go below zero.
TEST_F(NumbersDrillRun, AtNinetyNineSubtractionsShowTheLargerNumberFirst) {
    start_test();
    answer_questions(60);
    EXPECT_EQ(run.run(run_qu_numer), 0);
    ASSERT_EQ(asked.size(), 60u);
    int subtractions = 0, beyond_ten = 0;
    for (const auto& q : asked) {
        EXPECT_LE(q.result(), 99);
        if (q.kind == QuestionKind::subtraction) {
            ++subtractions;
            EXPECT_GE(q.a, q.b);
        }
        if (q.a > 10) ++beyond_ten;
    }
    // These two counts keep the test from passing on a run with few subtractions or with small
    // numbers only.
    EXPECT_GT(subtractions, 5);
    EXPECT_GT(beyond_ten, 10);
}

// The checks are nested, because each later step depends on the question found on the screen: a
// wrong answer, the same question again, F1 to recall the wrong text, then its correction.
TEST_F(NumbersDrillRun, WrongAnswerGetsASecondOfNoThenTheSameQuestionAndRecall) {
    choose_largest_number("0");
    start_test();
    run.backend.check([this](const TextScreen& s) {
        ShownQuestion q = read_question(s);
        // An x at the end spoils either form: "0x" is no whole number, and "cerox" is no number
        // word. With 0 as the largest number, both are short enough for the answer line.
        std::string wrong = right_answer(q) + "x";
        int prompt_row = q.kind == QuestionKind::numeral ? 12 : 19;
        Centis answered = run.backend.elapsed();
        // The inner check runs after this one has returned, so it captures the question, the text
        // and the time by copy; references to these locals would dangle.
        run.backend.type(wrong + "\r").check([=, this](const TextScreen& again) {
            // The clock counts hundredths, so 100 is the full second for which the message stands.
            EXPECT_GE(run.backend.elapsed(), answered + 100);
            ShownQuestion same = read_question(again);  // also: row 22 empty, prompt line empty
            EXPECT_EQ(same.kind, q.kind);
            run.backend.press_extended(key::scan::f1).check([=](const TextScreen& recalled) {
                // The prompt constant lacks its trailing blank, which has to be put back when text
                // follows it.
                EXPECT_ROW(recalled, prompt_row, prompt + " " + wrong);
            });
            // Backspace removes the x from the recalled text, which leaves the right answer for
            // Return to enter.
            run.backend.type("\b\r");
            // Takes one further question and then quits, which shows that the corrected answer was
            // accepted.
            answer_questions(1);
        });
    });
    EXPECT_EQ(run.run(run_qu_numer), 0);
    ASSERT_EQ(asked.size(), 1u);  // the question after the corrected one
}

TEST_F(NumbersDrillRun, MenuShowsTheLargestNumberAndTheDialogTakesWholeNumbersUpTo99) {
    // Builds a check for a given value. The text is captured by copy because the check runs later,
    // when the key script reaches it.
    auto dialog_shows = [](const std::string& current) {
        return [current](const TextScreen& s) {
            EXPECT_NE(row(s, 3).find("Enter the largest number"), std::string::npos);
            EXPECT_NE(row(s, 4).find("included in the test."), std::string::npos);
            EXPECT_NE(row(s, 7).find("This must be no larger than  99"), std::string::npos);
            EXPECT_NE(row(s, 11).find("Current value is " + current), std::string::npos);
            // The answer row has to be empty between the borders, so a refused entry must not stay
            // behind.
            EXPECT_EQ(row(s, 17, 2, 79), "");
        };
    };
    auto menu_shows = [](const std::string& now) {
        return [now](const TextScreen& s) {
            EXPECT_EQ(row(s, 2, 2, 79), std::string(30, ' ') + "SPANISH NUMBERS");
            EXPECT_EQ(row(s, 13, 2, 79), std::string(23, ' ') + "<3>  Change largest number  (now" + now + ")");
        };
    };
    run.backend.check(menu_shows(" 99")).type("3").check(dialog_shows(" 99"));
    // These cover text without a number, a number on either side of the range, digits followed by
    // a letter, and a sign without digits. After each, the dialog is still open with the old
    // value.
    for (const char* refused : {"abc", "100", "-1", "5x", "+"})
        run.backend.type(std::string(refused) + "\r").check(dialog_shows(" 99"));
    run.backend.type("\r").check(menu_shows(" 99"));                // Return keeps the value
    run.backend.type("3").type("  +5\r").check(menu_shows("  5"));  // blanks and a sign
    run.backend.type("3").check(dialog_shows("  5")).type("0\r").check(menu_shows("  0"));
    // A key that stands for no item leaves the menu up, while q ends the program just as the digit
    // 4 does elsewhere.
    run.backend.type("x").check(menu_shows("  0")).type("q");
    EXPECT_EQ(run.run(run_qu_numer), 0);
}

// Starts in an unusual mode and colour, then follows both through each screen, so a value fixed in
// the code instead of taken from the start would show.
TEST_F(NumbersDrillRun, ModesAndStartColoursAcrossMenuInstructionsTestAndEnd) {
    constexpr std::uint8_t yellow_on_blue = 0x1E;
    // Must come before the run, since run_qu_numer notes mode and attribute as its first act.
    run.platform.screen.set_mode(7);
    run.platform.screen.set_attribute(yellow_on_blue);
    auto menu_in_mode_7 = [=](const TextScreen& s) {
        EXPECT_EQ(s.mode(), 7);
        EXPECT_NE(row(s, 2).find("SPANISH NUMBERS"), std::string::npos);
        // Looking at a cell shows that the colour reached the screen itself and is not merely set
        // for later writing.
        EXPECT_EQ(s.cell(40, 20).attribute, yellow_on_blue);
    };
    run.backend.check(menu_in_mode_7).type("1").check([=](const TextScreen& s) {
        EXPECT_EQ(s.mode(), 2);  // from mode 7 the instructions use mode 2
        EXPECT_ROW(s, 2, std::string(28, ' ') + "SPANISH MATH");
        for (int r = 4; r <= 22; ++r) {
            std::string text = row(s, r);
            if (r == 9 || r == 14 || r == 21)
                EXPECT_EQ(text, "") << "row " << r;
            else
                EXPECT_EQ(text.find_first_not_of(' '), 9u) << "row " << r;
        }
        EXPECT_ROW(s, 24, std::string(23, ' ') + "PRESS ENTER TO CONTINUE");
        EXPECT_EQ(s.cursor_column(), 37);
        EXPECT_EQ(s.cursor_row(), 25);
        EXPECT_EQ(s.cell(1, 1).attribute, yellow_on_blue);
    });
    run.backend.type("\r").check(menu_in_mode_7).type("\r").check([=](const TextScreen& s) {
        EXPECT_EQ(s.mode(), 0);
        EXPECT_EQ(s.width(), 40);
        EXPECT_EQ(s.cell(1, 1).attribute, yellow_on_blue);
        EXPECT_EQ(s.attribute(), yellow_on_blue);
    });
    // The q leaves the test and brings the menu back in the start mode; the backslash then ends
    // the program from there.
    run.backend.type("q\r").check(menu_in_mode_7).type("\\");
    EXPECT_EQ(run.run(run_qu_numer), 0);
    EXPECT_EQ(run.platform.screen.mode(), 7);
    EXPECT_EQ(run.platform.screen.attribute(), yellow_on_blue);
    // The last mode change clears the screen, so the program leaves no text behind.
    for (int r = 1; r <= 25; ++r) EXPECT_ROW(run.platform.screen, r, "");
}

// The answer is judged by its value, not its spelling. Leading zeros, a leading blank and a sign
// before zero are accepted, while a blank after the digits or after the sign is not. The entry of
// twenty nines fits the answer line but exceeds a 64-bit integer, and has to count as wrong
// instead of wrapping round.
TEST(NumeralQuestion, TakesAWholeNumberEqualToTheNumeral) {
    struct Case {
        int number;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {0, "0", true},      {0, "00", true},
        {0, "+0", true},     {0, "-0", true},
        {0, "x", false},     {0, "1", false},
        {0, "0x", false},    {7, " 7", true},
        {7, "7 ", false},    {7, "07", true},
        {7, "+ 7", false},   {7, "-7", false},
        {7, "siete", false}, {7, "99999999999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed |") + c.typed + "| for " + std::to_string(c.number));
        VirtualRun run;
        NumbersDrill drill;
        run.platform.screen.set_mode(0);
        // A wrong answer gets the question again, which the q then quits.
        run.backend.type(std::string(c.typed) + "\r").type("q\r");
        // Starts as true, so the false expected below must come from the call.
        bool again = true;
        run.call([&](Platform& p) { again = ask_numeral(p, drill, c.number); });
        EXPECT_FALSE(again);
        // The call returns false whether the question was answered or quit. Only in_test tells
        // them apart: it stays true after a right answer and is false after q.
        EXPECT_EQ(drill.in_test, c.right);
    }
}

// Calls the question functions directly with fixed operands, so the limits can be tested without
// waiting for chance to produce them. A dropped case has scale 0, because nothing is drawn for it.
TEST(ArithmeticQuestion, ScaleOfTenOnlyWhenBothNumbersAndTheResultAreTenOrLess) {
    struct Case {
        QuestionKind kind;
        int a, b, largest;
        bool dropped;
        int scale;
    };
    const Case cases[] = {
        {QuestionKind::addition, 4, 6, 10, false, 10},
        {QuestionKind::addition, 7, 5, 10, true, 0},       // 12 is beyond the largest number
        {QuestionKind::addition, 7, 5, 99, false, 100},    // 12 needs the scale of 100
        {QuestionKind::addition, 40, 35, 99, false, 100},  // carets in columns 15 and 14
        {QuestionKind::addition, 60, 40, 99, true, 0},     // there is no word for 100
        {QuestionKind::multiplication, 2, 5, 10, false, 10},
        {QuestionKind::multiplication, 4, 3, 10, true, 0},
        {QuestionKind::multiplication, 4, 3, 99, false, 100},
        {QuestionKind::subtraction, 10, 3, 10, false, 10},
        {QuestionKind::subtraction, 8, 3, 99, false, 10},  // ocho menos tres
        {QuestionKind::subtraction, 45, 45, 99, false, 100},
    };
    QuestionReader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b) + ", largest " + std::to_string(c.largest));
        VirtualRun run;
        NumbersDrill drill;
        drill.largest_number = c.largest;
        run.platform.screen.set_mode(0);
        ShownQuestion shown;
        // A dropped question gets no keys, since it must return without asking for one.
        if (!c.dropped) run.backend.check([&](const TextScreen& s) { shown = reader.read_question(s); }).type("q\r");
        // Starts as false, so the true expected of a dropped question has to come from the call.
        bool again = false;
        run.call([&](Platform& p) {
            again = c.kind == QuestionKind::addition      ? ask_addition(p, drill, c.a, c.b)
                    : c.kind == QuestionKind::subtraction ? ask_subtraction(p, drill, c.a, c.b)
                                                          : ask_multiplication(p, drill, c.a, c.b);
        });
        EXPECT_EQ(again, c.dropped);
        if (c.dropped) {
            // Dropping a question does not end the test; the true result only says that another
            // has to be drawn.
            EXPECT_TRUE(drill.in_test);
            EXPECT_EQ(run.backend.key_waits(), 0);
            continue;
        }
        EXPECT_FALSE(drill.in_test);  // quit with q
        EXPECT_EQ(shown.kind, c.kind);
        EXPECT_EQ(shown.a, c.a);
        EXPECT_EQ(shown.b, c.b);
        // Quitting leaves the question on the screen, so its upper scale can still be read after
        // the call.
        EXPECT_ROW(run.platform.screen, 7,
                   std::string("  0==1==2==3==4==5==6==7==8==9==") + (c.scale == 10 ? "10" : "100"));
    }
}

// Draws without asking, so questions that would be dropped for their result count as well. In the
// shown questions alone, a kind could follow itself with a dropped one in between.
TEST(DrawQuestion, NeverTheSameKindTwiceInARowWhetherAskedOrDropped) {
    NumbersDrill drill;
    drill.largest_number = 10;
    // A fixed seed makes every run draw the same questions, so a failing attempt number can be
    // found again.
    drill.random = Random(2026);
    std::set<QuestionKind> kinds;
    // Begins as none, which no drawn question has, so the first draw may be of any kind.
    QuestionKind previous = drill.last_kind;
    for (int i = 0; i < 2000; ++i) {
        QuestionAttempt q = draw_question(drill);
        ASSERT_NE(q.kind, previous) << "attempt " << i;
        // The kind is recorded at the draw, before it is known whether the question will be shown.
        EXPECT_EQ(drill.last_kind, q.kind);
        EXPECT_TRUE(q.a >= 0 && q.a <= 10 && q.b >= 0 && q.b <= 10);
        if (q.kind == QuestionKind::subtraction) {
            // The larger number is already first when the question is drawn, so ask_subtraction
            // need not expect a negative result from here.
            EXPECT_GE(q.a, q.b);
        }
        kinds.insert(q.kind);
        previous = q.kind;
    }
    EXPECT_EQ(kinds.size(), 4u);
}

}  // namespace
}  // namespace qu
