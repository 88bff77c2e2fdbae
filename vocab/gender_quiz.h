// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of QU_GENER: each pending noun shown without its article, f or m pressed
// within the answer time.
#pragma once

#include "formats/vocab_word.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "vocab/word_statuses.h"

namespace qu {

// Sets every noun it asks right or wrong (a time-out is wrong); a quit leaves the
// current noun and those not yet asked pending. Reseeds `random` after the key that
// starts the pass. `answer_centis` is the time allowed in hundredths of a second.
void noun_gender_quiz(Platform& p, Random& random, ItemStatuses& status, const WordTable& table, int answer_centis);

}  // namespace qu
