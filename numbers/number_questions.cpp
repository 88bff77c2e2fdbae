// The test: questions drawn at random, asked until answered right, until the learner quits.
#include <string>
#include <utility>

#include "console/accent.h"
#include "console/screen_kit.h"
#include "numbers/number_answer.h"
#include "numbers/numbers_drill.h"
#include "numbers/question_screen.h"
#include "numbers/whole_number.h"

namespace qu {
namespace {

constexpr int message_row = 22;

bool is_quit_answer(const std::string& answer) { return answer == "q" || answer == "Q" || answer == "\\"; }

bool is_give_up_answer(const std::string& answer) { return answer.empty() || answer == "?"; }

// Puts the cursor after the "? " prompt in column 8 of the row and reads a try.
void read_try(Platform& p, int row, std::string& answer) {
    p.screen.go_to(8, row);
    p.screen.clear_to_end_of_row();
    p.screen.write("? ");
    read_number_answer(p, answer);
}

void say_no(Platform& p) {
    center_line_40(p, cp::inverted_exclamation + std::string("No!"), message_row);
    pause_seconds(p, 1.0);
    p.screen.delete_row();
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

    std::string answer;
    for (;;) {
        read_try(p, 19, answer);
        if (is_quit_answer(answer)) {
            drill.in_test = false;
            return false;
        }
        if (answer == words[result]) return false;
        if (is_give_up_answer(answer))
            flash_line(p, words[result], message_row);
        else
            say_no(p);
    }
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

    std::string answer;
    for (;;) {
        read_try(p, 12, answer);
        if (is_quit_answer(answer)) {
            drill.in_test = false;
            return false;
        }
        if (is_give_up_answer(answer)) {
            flash_line(p, right_aligned(a, 2), message_row);
            continue;
        }
        if (read_whole_number(answer) == a) return false;
        say_no(p);
    }
}

bool ask_subtraction(Platform& p, NumbersDrill& drill, int a, int b) {
    return ask_arithmetic(p, drill, a, b, a - b, "menos");
}

bool ask_addition(Platform& p, NumbersDrill& drill, int a, int b) {
    return ask_arithmetic(p, drill, a, b, a + b, "mas");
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
