// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/vocab_quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::QuizPass;
using testing::row;
using testing::table_of;
using testing::WordRow;

// Tests how the wrong alternatives are picked and how the multiple-choice quiz runs on a virtual
// screen. Two tests call build_alternatives directly on small tables. The quiz tests queue a first
// check, then call translate; from there each check reads the question, queues the key that
// answers it and the next check, so the script grows while the quiz runs. These checks capture the
// test's locals by reference, so the locals must outlive the call to translate.
constexpr auto noun = WordClass::noun;
constexpr auto verb = WordClass::verb;

// Row 1 is asked and four alternatives are wanted, but only three other nouns exist. All three
// must therefore appear, and one verb takes the fourth place; the asked word's own translation
// takes none.
TEST(BuildAlternatives, TakesTheAskedWordsClassFirstAndFillsUpFromTheOthers) {
    std::vector<WordRow> rows = {
        {"house", "la casa", noun}, {"dog", "el perro", noun}, {"cat", "el gato", noun}, {"tree", "el \xA0rbol", noun}};
    for (int v = 1; v <= 10; ++v) rows.push_back({"to v" + std::to_string(v), "verbo" + std::to_string(v), verb});
    const WordTable table = table_of(rows);
    Random random(3);
    // The choice is random, so a single draw could satisfy the counts by luck; fifty draws from
    // one generator make that unlikely.
    for (int round = 0; round < 50; ++round) {
        auto alternatives = build_alternatives(random, 4, table, 1, Direction::english_words);
        ASSERT_EQ(alternatives.size(), 4u);
        for (const char* other : {"el perro", "el gato", "el \xA0rbol"})
            EXPECT_EQ(std::count(alternatives.begin(), alternatives.end(), other), 1) << other;
        EXPECT_EQ(std::count_if(alternatives.begin(), alternatives.end(),
                                [](const std::string& a) { return a.starts_with("verbo"); }),
                  1);
    }
    // Asked the other way, the alternatives are English texts.
    auto english = build_alternatives(random, 4, table, 1, Direction::spanish_words);
    EXPECT_EQ(std::count(english.begin(), english.end(), "dog"), 1);
}

// The asked pair is key, la llave. Row 2 shares its English and row 3 its Spanish, so only el sol
// may be offered and the other three places hold asterisks.
TEST(BuildAlternatives, NeverOffersAWordSharingTheAskedTextAndMarksMissingOnes) {
    const WordTable table =
        table_of({{"key", "la llave"}, {"key", "la clave"}, {"door", "la llave"}, {"sun", "el sol"}});
    Random random(5);
    auto alternatives = build_alternatives(random, 4, table, 1, Direction::english_words);
    // Sorting makes the comparison independent of the random order; an asterisk sorts before a
    // letter, so el sol comes last.
    std::sort(alternatives.begin(), alternatives.end());
    EXPECT_EQ(alternatives, (std::vector<std::string>{"***", "***", "***", "el sol"}));
}

// The alternatives on the screen, by their number.
std::map<std::string, int> shown_alternatives(const TextScreen& s) {
    std::map<std::string, int> shown;
    // Alternatives 1 to 4 stand on rows 5, 7, 9 and 11. Equal texts would share one map entry, the
    // higher number replacing the lower.
    for (int i = 1; i <= 4; ++i) shown[row(s, 3 + 2 * i, 30, 64)] = i;
    return shown;
}

TEST(VocabQuiz, MultipleChoiceAsksEachWordOnceAndNeverOffersASecondTranslation) {
    // Two translations of "key": asking one never offers the other.
    QuizPass pass(
        {{"key", "la llave"}, {"key", "la clave"}, {"sun", "el sol"}, {"moon", "la luna"}, {"sea", "el mar"}});
    const WordTable& table = pass.table;
    auto& run = pass.run;
    std::vector<std::string> asked;
    // A std::function rather than auto, because the lambda queues itself by name for the next
    // question.
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        const std::string question = row(s, 3, 10, 44);
        asked.push_back(question);
        EXPECT_EQ(row(s, 5, 25, 27), "<1>");
        const auto shown = shown_alternatives(s);
        int right_number = 0;
        // For "key" two rows match the question, so a row counts only if its Spanish text is on
        // the screen. A second match means that both translations were offered.
        for (int k = 1; k <= table.count; ++k)
            if (table.at(k).english == question && shown.contains(table.at(k).spanish)) {
                EXPECT_EQ(right_number, 0) << "both translations of " << question << " shown";
                right_number = shown.at(table.at(k).spanish);
            }
        ASSERT_NE(right_number, 0) << question;
        // Bells are counted as a difference, since the screen's count runs on through the whole
        // quiz. One more is expected only after the fifth and last answer.
        const int bells = s.bells_rung();
        run.backend.type(std::to_string(right_number)).check([&, bells](const TextScreen& after) {
            EXPECT_EQ(row(after, 19, 2, 79), testing::centred("MUY BIEN!"));
            EXPECT_EQ(after.bells_rung() - bells, asked.size() == 5 ? 1 : 0);
            EXPECT_EQ(row(after, 21, 2, 79), testing::centred(" PRESS RETURN TO CONTINUE "));
            run.backend.type("\r");
            // After the fifth Return no question follows, so a further check must not be queued.
            if (asked.size() < 5) run.backend.check(answer);
        });
    };
    run.backend.check(answer);
    pass.translate(TestFormat::multiple_choice, Direction::english_words);
    // The order of the questions is random, hence the sort; "key" comes twice because each of its
    // rows is asked in its own right.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"key", "key", "moon", "sea", "sun"}));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(pass.status.at(k), ItemStatus::right);
}

// A digit beyond the four alternatives, a letter and Return each count as a wrong answer. Q then
// ends the quiz without a Return.
TEST(VocabQuiz, OtherKeysAreWrongAndQuitLeavesTheRestPending) {
    std::vector<WordRow> rows;
    for (int w = 1; w <= 10; ++w) rows.push_back({"word" + std::to_string(w), "palabra" + std::to_string(w)});
    QuizPass pass(rows);
    auto& run = pass.run;
    // Three wrong keys, then Q at the fourth question.
    const std::vector<std::string> keys = {"5", "x", "\r"};
    int wrong = 0;
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        if (wrong == 3) {
            run.backend.type("Q");
            return;
        }
        // Dropping the four letters of "word" leaves the number, so "word7" expects "palabra7".
        const std::string expected = "palabra" + row(s, 3, 10, 44).substr(4);
        // The expected text is captured by value because it is a local of the outer lambda, gone
        // by the time this check runs.
        run.backend.type(keys[static_cast<std::size_t>(wrong)]).check([&, expected](const TextScreen& after) {
            // Counted before the score line is compared, so the first wrong answer expects 9 left
            // and 1 wrong.
            ++wrong;
            EXPECT_EQ(row(after, 19, 2, 79), testing::centred(" No. Correct answer: " + expected));
            EXPECT_EQ(row(after, 15, 7, 69), "Left:   " + std::to_string(10 - wrong) + std::string(17, ' ') +
                                                 "Right:   0" + std::string(17, ' ') +
                                                 "Wrong:   " + std::to_string(wrong));
            run.backend.type("\r").check(answer);
        });
    };
    run.backend.check(answer);
    pass.translate(TestFormat::multiple_choice, Direction::english_words);
    const auto& states = pass.status.states;
    EXPECT_EQ(std::count(states.begin(), states.begin() + 10, ItemStatus::wrong), 3);
    // The question at which Q was pressed stays pending too: 10 words less 3 wrong ones leave 7.
    EXPECT_EQ(std::count(states.begin(), states.begin() + 10, ItemStatus::pending), 7);
    EXPECT_EQ(row(run.platform.screen, 3), "");  // no feedback: the screen is cleared
}

}  // namespace
}  // namespace qu
