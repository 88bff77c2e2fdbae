// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which both vocabulary quizzes ask their words: drawn afresh from the time
// of day at each pass, every pending word once. The review, which turns the wrong words
// pending again, is played whole in vocab_program_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/text_screen.h"
#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::QuizPass;
using testing::row;
using testing::WordRow;

const std::vector<WordRow> nouns = {
    {"the book", "el libro", WordClass::noun},  {"the house", "la casa", WordClass::noun},
    {"the tree", "el a'rbol", WordClass::noun}, {"the moon", "la luna", WordClass::noun},
    {"the sea", "el mar", WordClass::noun},     {"the table", "la mesa", WordClass::noun},
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// How a quiz is started, what it shows of the word asked, and the keys that answer it
// (wrongly for the type-in, "m" whatever the noun for the genders) or quit.
struct Quiz {
    const char* name;
    std::string start_keys;
    std::function<int(const WordTable&, const TextScreen&)> shown_position;
    std::string answer_keys;
    std::string quit_keys;
    std::function<void(QuizPass&)> play;
};

void PrintTo(const Quiz& quiz, std::ostream* out) { *out << quiz.name; }

const Quiz type_in{"TypeIn",
                   "",
                   [](const WordTable& table, const TextScreen& s) {
                       const std::string english = trimmed(row(s, 8, 2, 79));
                       for (int k = 1; k <= table.count; ++k)
                           if (table.at(k).english == english) return k;
                       return 0;
                   },
                   "x\r\r",
                   "q\r",
                   [](QuizPass& pass) { pass.translate(TestFormat::type_in, Direction::english_words); }};

const Quiz genders{"Genders",
                   " ",
                   [](const WordTable& table, const TextScreen& s) {
                       const std::string noun = trimmed(row(s, 12, 2, 79));
                       for (int k = 1; k <= table.count; ++k) {
                           const std::string& spanish = table.at(k).spanish;
                           if (spanish.substr(spanish.find(' ') + 1) == noun) return k;
                       }
                       return 0;
                   },
                   "m",
                   "q",
                   [](QuizPass& pass) { pass.ask_genders(300); }};

// The positions a pass asks, in order, answering each; with `ask_first_only` it quits at
// the first word. The third word was answered right in an earlier pass.
std::vector<int> asked_positions(const Quiz& quiz, LocalTime start, bool ask_first_only = false) {
    QuizPass pass(nouns, "Test words", start);
    pass.status.at(3) = ItemStatus::right;
    int pending = 0;
    for (int k = 1; k <= pass.table.count; ++k) pending += pass.status.at(k) == ItemStatus::pending;
    std::vector<int> asked;
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        asked.push_back(quiz.shown_position(pass.table, s));
        if (ask_first_only) {
            pass.run.backend.type(quiz.quit_keys);
            return;
        }
        pass.run.backend.type(quiz.answer_keys);
        if (static_cast<int>(asked.size()) < pending) pass.run.backend.check(answer);
    };
    pass.run.backend.type(quiz.start_keys).check(answer);
    quiz.play(pass);
    return asked;
}

LocalTime morning_at(int second, int hundredth) { return LocalTime{2026, 12, 23, 3, 10, 30, second, hundredth}; }

class PassOrder : public ::testing::TestWithParam<Quiz> {};

TEST_P(PassOrder, APassAsksEachPendingWordOnceInAnOrderThatChangesWithTheTimeOfDay) {
    std::vector<int> first = asked_positions(GetParam(), morning_at(10, 0));
    std::vector<int> second = asked_positions(GetParam(), morning_at(10, 1));
    EXPECT_NE(first, second);
    for (std::vector<int> order : {first, second}) {
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 6}));
    }
}

TEST_P(PassOrder, OverManyTimesOfDayEveryPendingWordComesFirst) {
    std::set<int> first;
    for (int i = 0; i < 80; ++i)
        first.insert(asked_positions(GetParam(), morning_at(i % 60, i * 37 % 100), true).at(0));
    EXPECT_EQ(first, (std::set<int>{1, 2, 4, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(VocabQuizzes, PassOrder, ::testing::Values(type_in, genders),
                         [](const ::testing::TestParamInfo<Quiz>& quiz) { return std::string(quiz.param.name); });

}  // namespace
}  // namespace qu
