// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialogs of the word-based drills: test length, difficulty level and the
// time allowed per answer. Each shows fixed choices and always stores one of its values;
// Return alone gives the fixed default, not the current value.
#pragma once

#include "platform/platform.h"

namespace qu {

// The four word-based drills; their dialogs differ in texts and values.
enum class WordDrill { tiempos, conjugar, generos, palabras };

void choose_test_length(Platform& p, WordDrill drill, int& test_length);
// Levels 1 to 4 (both verb drills).
void choose_difficulty(Platform& p, int& level);
// Answer time in hundredths of a second: 75, 100, 200, 300 or 400 (QU_TIEMP, QU_GENER).
void choose_answer_seconds(Platform& p, WordDrill drill, int& answer_centis);

}  // namespace qu
