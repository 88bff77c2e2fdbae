// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/form_quiz.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using namespace std::string_literals;
using testing::row;
using testing::VirtualRun;

const VerbQuestion haber_yo{"haber", 2, 0,
                            "hab\xA1"
                            "a",
                            ItemStatus::pending};

TEST(AskVerbForm, ShowsTheQuestionAndTurnsAccentMarksIntoLettersAsTheyAreTyped) {
    VirtualRun run;
    run.backend.check([](const TextScreen& s) {
        // "(imperfecto)" has 12 characters and is centred from column 34; the row is read from
        // column 2, so 32 blanks come first.
        EXPECT_EQ(row(s, 4, 2, 79), std::string(32, ' ') + "(imperfecto)");
        EXPECT_EQ(row(s, 6, 2, 79), std::string(30, ' ') + "Yo  << haber >>");
        // The blank written after the person does not appear, because row drops blanks at the end.
        EXPECT_EQ(row(s, 10, 2, 79), std::string(30, ' ') + "Yo");
        EXPECT_EQ(s.cursor_column(), 35);
    });
    run.backend.type("habi").check([](const TextScreen& s) { EXPECT_EQ(row(s, 10, 35), "habi"); });
    // The apostrophe takes no column of its own: it changes the i before it, so the a typed next
    // stands right after the í.
    run.backend.type("'").check([](const TextScreen& s) { EXPECT_EQ(row(s, 10, 35), "habí"); });
    run.backend.type("a\r");
    std::string answer;
    run.call([&](Platform& p) { answer = ask_verb_form(p, haber_yo); });
    EXPECT_EQ(answer, haber_yo.form);
}

TEST(AskVerbForm, EditsWithBackspaceDeleteAndLeftAndIgnoresOtherControlKeys) {
    // The s suffix on some keys keeps the zero that begins an extended key; a plain literal would
    // end there. In "hax\0Sbi'a" Delete takes the x, b and i follow, the apostrophe makes the i an
    // í, and a completes "había".
    const struct {
        std::string keys;
        std::string answer;  // UTF-8
    } cases[] = {
        {"hab\t\x1bi\x07'a\r", "había"},
        {"habi'\bi'a\r", "había"},   // Backspace takes the whole á
        {"hax\0Sbi'a\r"s, "había"},  // Delete
        {"hax\0Kbi'a\r"s, "había"},  // Left arrow
        {"hab\0Mi'a\r"s, "había"},   // Right arrow does nothing
        {"h'\r", "h'"},              // an apostrophe after a consonant stays
        {"Habi'a \r", "Había "},
        {std::string(40, 'x'), std::string(35, 'x')},  // the 35th character ends the answer
    };
    for (const auto& c : cases) {
        VirtualRun run;
        run.backend.type(c.keys);
        std::string answer;
        run.call([&](Platform& p) { answer = ask_verb_form(p, haber_yo); });
        EXPECT_EQ(cp437_to_utf8(answer), c.answer) << c.keys;
        // The answer keeps a blank typed at its end, as in "Había ", but the row as read from the
        // screen does not, so the blank is taken off before comparing.
        std::string shown = c.answer;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        EXPECT_EQ(row(run.platform.screen, 10, 35), shown) << c.keys;
    }
}

TEST(AskVerbForm, ShowsElWithItsApostrophe) {
    VirtualRun run;
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 4, 2, 79), std::string(26, ' ') + "(presente de indicativo)");
        // The label's apostrophe is not turned into an accent, unlike one typed in an answer. The
        // line has 14 characters and starts at column 33, hence 31 blanks from column 2.
        EXPECT_EQ(row(s, 6, 2, 79), std::string(31, ' ') + "E'l  << ser >>");
        EXPECT_EQ(row(s, 10, 2, 79), std::string(31, ' ') + "E'l");
    });
    // Return alone ends the input with an empty answer.
    run.backend.type("\r");
    run.call([&](Platform& p) { ask_verb_form(p, {"ser", 0, 2, "es", ItemStatus::pending}); });
}

// Three questions, answered in the order they come: the first right, the second wrong
// (a capital letter counts), the third with q.
TEST(VerbFormQuiz, CountsRightAndWrongAnswersAndStopsAtQ) {
    VirtualRun run;
    Random random{3};
    QuestionTable table = {
        {"ser", 0, 0, "soy", ItemStatus::pending},
        {"estar", 0, 0, "estoy", ItemStatus::pending},
        {"ir", 0, 0, "voy", ItemStatus::pending},
    };
    std::vector<std::string> asked;
    // Indexed by the order of asking, not by table position. The second puts an E in place of the
    // first letter: estoy becomes Estoy and soy becomes Eoy, and either is wrong.
    const std::vector<std::function<std::string(const VerbQuestion&)>> answers = {
        [](const VerbQuestion& q) { return q.form; },
        [](const VerbQuestion& q) { return "E" + q.form.substr(1); },
        [](const VerbQuestion&) { return std::string("q"); },
    };
    // Keys typed by a check go to the end of the script, so each check queues the next.
    std::function<void(std::size_t)> answer_from = [&](std::size_t i) {
        // i is copied because this check runs after answer_from has returned; the other captures
        // live until the end of the test.
        run.backend.check([&, i](const TextScreen& s) {
            if (i == 2) {
                EXPECT_EQ(row(s, 15, 2, 79), "     Left:   1                 Right:   1                 Wrong:   1");
            }
            // The order is random, so the question is found by the infinitive on row 6, which
            // differs for each table entry.
            for (const auto& q : table)
                if (row(s, 6).find("<< " + q.infinitive + " >>") != std::string::npos) {
                    asked.push_back(q.infinitive);
                    run.backend.type(answers[i](q) + "\r");
                    // The q ends the pass without a feedback prompt, so neither a Return nor
                    // another check follows it.
                    if (i + 1 < answers.size()) {
                        run.backend.type("\r");  // PRESS RETURN TO CONTINUE
                        answer_from(i + 1);
                    }
                    return;
                }
            ADD_FAILURE() << "no question on the screen\n" << screen_dump(s);
        });
    };
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 14).substr(0, 3), "╠");  // the split screen
        EXPECT_EQ(row(s, 15, 2, 79), "     Left:   3                 Right:   0                 Wrong:   0");
    });
    // Nothing is typed in between, so this check sees the same first question as the one above.
    answer_from(0);
    run.call([&](Platform& p) { verb_form_quiz(p, random, table); });

    // Must stop the test on failure, since the lines below index asked up to 2.
    ASSERT_EQ(asked.size(), 3u);
    std::map<std::string, ItemStatus> states;
    for (const auto& q : table) states[q.infinitive] = q.state;
    EXPECT_EQ(states[asked[0]], ItemStatus::right);
    EXPECT_EQ(states[asked[1]], ItemStatus::wrong);
    EXPECT_EQ(states[asked[2]], ItemStatus::pending);
    EXPECT_EQ(row(run.platform.screen, 15), "") << "the screen is cleared at the end";
}

TEST(VerbFormQuiz, ShowsPraiseOrTheRightFormAndRingsAfterTheLastQuestion) {
    VirtualRun run;
    Random random{1};
    QuestionTable table = {{"ser", 0, 0, "soy", ItemStatus::right}, {"estar", 0, 0, "estoy", ItemStatus::pending}};
    // The blank before Return makes the answer wrong: the whole text is compared with the form.
    // The entry already right is not counted, so one answer brings Left to 0.
    run.backend.type("estoy \r").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 17, 2, 79), std::string(25, ' ') + " No. Correct answer: estoy");
        EXPECT_EQ(row(s, 15, 2, 79), "     Left:   0                 Right:   0                 Wrong:   1");
        EXPECT_EQ(row(s, 20, 2, 79), std::string(25, ' ') + " PRESS RETURN TO CONTINUE");
        EXPECT_EQ(s.bells_rung(), 1);
    });
    run.backend.type("x\r");  // typed before Return and echoed
    run.call([&](Platform& p) { verb_form_quiz(p, random, table); });
    EXPECT_EQ(table[1].state, ItemStatus::wrong);
    EXPECT_EQ(table[0].state, ItemStatus::right) << "answered questions are not asked again";

    VirtualRun praised;
    // Makes the same entry pending again, so the second run has one question to ask.
    table[1].state = ItemStatus::pending;
    praised.backend.type("estoy\r").check(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 17, 2, 79), std::string(33, ' ') + "¡Muy Bien!"); });
    praised.backend.type("\r");
    praised.call([&](Platform& p) { verb_form_quiz(p, random, table); });
    EXPECT_EQ(table[1].state, ItemStatus::right);
}

}  // namespace
}  // namespace qu
