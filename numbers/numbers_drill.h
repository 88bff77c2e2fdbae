// QU_NUMER, the numbers drill: the numerals of Spanish number words, and additions,
// subtractions and multiplications written in Spanish number words. The menu shows in
// the text mode the program started in, the instructions in an 80-column mode and the
// questions in the 40-column mode 0.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/number_words.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace qu {

enum class QuestionKind { none = -1, numeral = 0, subtraction = 1, addition = 2, multiplication = 3 };

struct NumbersDrill {
    NumberWords number_words = build_number_words();
    int largest_number = 99;  // largest operand and result asked about, 0-99
    int start_mode = 3;       // restored before every menu and at the end
    std::uint8_t start_attribute = normal_attribute;  // written in again after each mode change
    QuestionKind last_kind = QuestionKind::none;      // of the last attempt, asked or dropped
    bool in_test = false;
    Random random;
};

// One drawn question: its kind and two numbers from 0 to largest_number, the larger one
// first for a subtraction. Every attempt becomes the last kind, so two attempts in a row
// never have the same kind.
struct QuestionAttempt {
    QuestionKind kind = QuestionKind::none;
    int a = 0;
    int b = 0;
};

// Sets the text mode (which clears the screen) and the start colours again.
void set_text_mode(Platform& p, const NumbersDrill& drill, int mode);

char numbers_menu(Platform& p, const NumbersDrill& drill);
void choose_largest_number(Platform& p, NumbersDrill& drill);
void show_numbers_instructions(Platform& p, const NumbersDrill& drill);

QuestionAttempt draw_question(NumbersDrill& drill);
// Each sets drill.in_test on entry and clears it when the learner quits. The result is
// `again`: true when the question cannot be asked with a and b (its result lies outside
// 0..largest_number) and nothing was shown; false once it was answered right or quit.
bool ask_numeral(Platform& p, NumbersDrill& drill, int a);
bool ask_subtraction(Platform& p, NumbersDrill& drill, int a, int b);
bool ask_addition(Platform& p, NumbersDrill& drill, int a, int b);
bool ask_multiplication(Platform& p, NumbersDrill& drill, int a, int b);
// Questions one after another in mode 0 until the learner quits.
void run_numbers_test(Platform& p, NumbersDrill& drill);

// The whole program.
void run_qu_numer(Platform& p);

}  // namespace qu
