// SPDX-License-Identifier: GPL-3.0-or-later
// QU_CONJU's quiz: a tense, a person and an infinitive are shown on the split screen and
// the learner types the form; the score stands on row 15.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/random.h"
#include "verbs/verb_pool.h"

namespace qu {

// Shows the question and reads the answer under the infinitive; the result is in
// display form.
std::string ask_verb_form(Platform& p, const VerbQuestion& question);

// One pass over the pending questions in random order; each answered question becomes
// right or wrong. An answer of q, Q or \ ends the pass, leaving that question pending.
void verb_form_quiz(Platform& p, Random& random, QuestionTable& table);

}  // namespace qu
