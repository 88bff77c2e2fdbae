// SPDX-License-Identifier: GPL-3.0-or-later
// Which tenses a test asks about, and QU_TIEMP's filter that keeps the first person
// plural of presente and pretérito out of its questions.
#pragma once

#include "formats/verb_entry.h"
#include "formats/verb_limits.h"
#include "platform/platform.h"
#include "support/settings_dialogs.h"

namespace qu {

// The tense screen: starts from no tense, adds each tense whose digit is pressed, ends
// with Return, q, Q or \ (keeping what was chosen) or with the all-tenses digit. Returns
// the number of tenses chosen. `drill` is WordDrill::tiempos (four tenses) or
// WordDrill::conjugar (six).
int choose_tenses(Platform& p, WordDrill drill, TenseSet& tenses);

// The menu action: QU_TIEMP asks once more after a choice of fewer than two tenses.
void choose_test_tenses(Platform& p, WordDrill drill, TenseSet& tenses);

bool any_form(int tense, int person);

}  // namespace qu
