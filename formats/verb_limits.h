// SPDX-License-Identifier: GPL-3.0-or-later
// What the verb drills take from their files: the pool's and the test's bounds, and the
// forms QU_TIEMP asks. The drills and the checker of the files read them from here.
#pragma once

namespace qu {

// A run's pool holds at most this many verbs; reading a file stops when it is full.
constexpr int verb_pool_slots = 500;
// The longest test: at most this many questions.
constexpr int max_test_questions = 150;
constexpr int hardest_level = 4;

// QU_TIEMP asks presente, pretérito, imperfecto and futuro: the first four tenses.
constexpr int tense_drill_tenses = 4;

// False for nosotros (3) in presente (0) and pretérito (1): those forms equal each other
// in regular -ar and -ir verbs, so the tense cannot be told.
constexpr bool form_allowed(int tense, int person) { return !(person == 3 && (tense == 0 || tense == 1)); }

// Whether QU_TIEMP asks the form of `tense` and `person`.
constexpr bool tense_drill_asks(int tense, int person) {
    return tense < tense_drill_tenses && form_allowed(tense, person);
}

}  // namespace qu
