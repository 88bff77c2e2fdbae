// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-in question of QU_PALAB: the prompt with the word's class and file title, the
// one-time hint, the exact comparison and the caret under the first wrong character; and
// the dialog that sets the test's format and direction.
#pragma once

#include <string>
#include <string_view>

#include "formats/vocab_word.h"
#include "platform/platform.h"
#include "vocab/vocab_quiz.h"

namespace qu {

enum class TypeInResult { quit, right, wrong };

// "noun", "adjective", "verb"; empty for an unmarked word.
std::string_view class_label(WordClass word_class);

// The label at the top right (ending in column 78, erasing an earlier one), the file
// title on row 23 and the question on row 8.
void show_type_in_prompt(Platform& p, std::string_view question, std::string_view title, WordClass word_class);
// "Hint: " and the hint on row 10 for two seconds.
void show_hint(Platform& p, std::string_view hint);
// A caret on row 18 under the first character at which `typed` and `answer` differ.
void mark_first_difference(Platform& p, std::string_view typed, std::string_view answer);

// One question; "?" shows the hint once. The typed text is compared, exactly, with the
// display form of `answer`, so an English answer with an apostrophe after a vowel
// (o'clock) is matched by typing it as written.
TypeInResult ask_type_in(Platform& p, std::string_view question, std::string_view answer, const VocabWord& word);

// Two menus: the format, then the direction; Return takes type in and English words.
void choose_test_format(Platform& p, TestFormat& format, Direction& direction);

}  // namespace qu
