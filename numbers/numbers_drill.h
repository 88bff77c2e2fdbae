// SPDX-License-Identifier: GPL-3.0-or-later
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
    int largest_number = 99;                          // largest operand and result asked about, 0-99
    int start_mode = 3;                               // restored before every menu and at the end
    std::uint8_t start_attribute = normal_attribute;  // written in again after each mode change
    QuestionKind last_kind = QuestionKind::none;      // of the last attempt, asked or dropped
    bool in_test = false;
    Random random;
};

// Sets the text mode (which clears the screen) and the start colours again.
void set_text_mode(Platform& p, const NumbersDrill& drill, int mode);

char numbers_menu(Platform& p, const NumbersDrill& drill);
void choose_largest_number(Platform& p, NumbersDrill& drill);
void show_numbers_instructions(Platform& p, const NumbersDrill& drill);

// The whole program.
void run_qu_numer(Platform& p);

}  // namespace qu
