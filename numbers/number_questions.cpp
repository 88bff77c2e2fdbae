// SPDX-License-Identifier: GPL-3.0-or-later
// The test: questions drawn at random, asked until answered right, until the learner quits.
#include "numbers/number_questions.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "console/accent.h"
#include "console/drill_kit.h"
#include "numbers/number_answer.h"
#include "numbers/question_screen.h"
#include "numbers/whole_number.h"

namespace qu {
namespace {

constexpr int message_row = 22;

// Puts the cursor after the "? " prompt in column 8 of the row and reads a try; `answer`
// holds the previous try for recall and the new one afterwards.
std::string read_try(Platform& p, int row, std::string& answer) {
    p.screen.go_to(8, row);
    p.screen.clear_to_end_of_row();
    p.screen.write("? ");
    read_number_answer(p, answer);
    return answer;
}

void say_no(Platform& p) { flash_line(p, cp::inverted_exclamation + std::string("No!"), message_row); }

// Asks until the answer is right or the learner quits, which ends the test. The praise
// comes from the test loop, after the question.
void ask_number_question(Platform& p, NumbersDrill& drill, int prompt_row,
                         const std::function<bool(const std::string&)>& is_right, const std::string& shown_answer) {
    std::string answer;
    bool answered = ask_until_right({
        .read_try = [&] { return read_try(p, prompt_row, answer); },
        .is_right = is_right,
        .show_answer = [&] { flash_line(p, shown_answer, message_row); },
        .say_wrong = [&] { say_no(p); },
        .empty_try_shows_answer = true,
    });
    if (!answered) drill.in_test = false;
}

bool ask_arithmetic(Platform& p, NumbersDrill& drill, int a, int b, int result, std::string_view operator_word) {
    drill.in_test = true;
    // Dropped: a sum or product beyond the largest number (which is never beyond 99, the
    // last number with a word); a subtraction never goes below cero after the exchange.
    if (result < 0 || result > drill.largest_number) return true;
    const auto& words = drill.number_words;
    int scale = a <= 10 && b <= 10 && result <= 10 ? 10 : 100;

    p.screen.clear();
    center_line_40(p, cp::inverted_question + std::string("Cu") + cp::a_acute + "ntos son", 3);
    center_line_40(p, words[a], 5);
    draw_number_line(p, a, scale, 7);
    center_line_40(p, operator_word, 10);
    center_line_40(p, words[b] + "?", 13);
    draw_number_line(p, b, scale, 15);

    ask_number_question(
        p, drill, 19, [&](const std::string& answer) { return answer == words[result]; }, words[result]);
    return false;
}

}  // namespace

QuestionAttempt draw_question(NumbersDrill& drill) {
    QuestionAttempt attempt;
    attempt.a = drill.random.below(drill.largest_number + 1);
    attempt.b = drill.random.below(drill.largest_number + 1);
    do {
        attempt.kind = static_cast<QuestionKind>(drill.random.below(4));
    } while (attempt.kind == drill.last_kind);
    drill.last_kind = attempt.kind;
    if (attempt.kind == QuestionKind::subtraction && attempt.a < attempt.b) std::swap(attempt.a, attempt.b);
    return attempt;
}

bool ask_numeral(Platform& p, NumbersDrill& drill, int a) {
    drill.in_test = true;
    p.screen.clear();
    center_line_40(p, cp::inverted_question + std::string("Cu") + cp::a_acute + "l es el n" + cp::u_acute + "mero ", 4);
    center_line_40(p, drill.number_words[a] + "?", 7);

    ask_number_question(
        p, drill, 12, [&](const std::string& answer) { return read_whole_number(answer) == a; }, right_aligned(a, 2));
    return false;
}

bool ask_subtraction(Platform& p, NumbersDrill& drill, int a, int b) {
    return ask_arithmetic(p, drill, a, b, a - b, "menos");
}

bool ask_addition(Platform& p, NumbersDrill& drill, int a, int b) {
    // "más" with its accent: without it the word means "but".
    return ask_arithmetic(p, drill, a, b, a + b, std::string("m") + cp::a_acute + "s");
}

bool ask_multiplication(Platform& p, NumbersDrill& drill, int a, int b) {
    return ask_arithmetic(p, drill, a, b, a * b, "por");
}

void run_numbers_test(Platform& p, NumbersDrill& drill) {
    drill.in_test = true;
    set_text_mode(p, drill, 0);
    while (drill.in_test) {
        bool again = true;
        while (again) {
            QuestionAttempt q = draw_question(drill);
            switch (q.kind) {
                case QuestionKind::numeral: again = ask_numeral(p, drill, q.a); break;
                case QuestionKind::subtraction: again = ask_subtraction(p, drill, q.a, q.b); break;
                case QuestionKind::addition: again = ask_addition(p, drill, q.a, q.b); break;
                default: again = ask_multiplication(p, drill, q.a, q.b); break;
            }
        }
        if (drill.in_test) {
            center_line_40(p, cp::inverted_exclamation + std::string("MUY BIEN!"), message_row);
            pause_seconds(p, 1.0);
        }
        p.screen.clear();
    }
}

}  // namespace qu
