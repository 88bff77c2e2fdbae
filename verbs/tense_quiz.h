// SPDX-License-Identifier: GPL-3.0-or-later
// QU_TIEMP's quiz: a form is shown and the learner presses the key of its tense while a
// countdown runs; the score stands on row 3 of the full-screen frame.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/random.h"
#include "verbs/verb_pool.h"

namespace qu {

// The key that names each tense: 7 presente, 1 pretérito, 4 imperfecto, 0 futuro; the
// two tenses QU_TIEMP does not offer have "#".
char tense_answer_key(int tense);

// The keys of the chosen tenses, e.g. "1-pretérito     4-imperfecto".
std::string responses_line(const TenseSet& tenses);

// One pass over the pending questions in random order with `answer_centis` hundredths
// for each answer. q, Q or \ ends the pass at once; p, P or a blank during the second of
// feedback pauses until a key is pressed.
void tense_quiz(Platform& p, Random& random, QuestionTable& table, const TenseSet& tenses, int answer_centis);

}  // namespace qu
