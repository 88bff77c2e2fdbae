// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers drill's questions: drawn in turn, each asked in the 40-column mode until it
// is answered right or the learner quits.
#pragma once

#include "numbers/numbers_drill.h"

namespace qu {

// One drawn question: its kind and two numbers from 0 to largest_number, the larger one
// first for a subtraction. Every attempt becomes the last kind, so two attempts in a row
// never have the same kind.
struct QuestionAttempt {
    QuestionKind kind = QuestionKind::none;
    int a = 0;
    int b = 0;
};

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

}  // namespace qu
