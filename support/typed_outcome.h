// SPDX-License-Identifier: GPL-3.0-or-later
// The end of each question of a typed-answer drill (QU_CONJU, QU_PALAB): the verdict, the
// score, the bell after the last question, and the pause until Return.
#pragma once

#include <string>

#include "platform/platform.h"
#include "support/item_status.h"

namespace qu {

// Where a typed drill shows its verdict, and its praise.
struct TypedFeedback {
    std::string praise;
    int feedback_row = 0;
    int prompt_row = 0;  // " PRESS RETURN TO CONTINUE "
};

struct PassScore {
    int left = 0;  // the questions still to ask, the one just answered included
    int right = 0;
    int wrong = 0;
};

// Shows the praise, or " No. Correct answer: " and `answer`, counts the answer in `score`
// (one question fewer left), shows the score, rings after the last question, waits for
// Return and clears the rows from 17 down. Returns the state the question takes.
ItemStatus show_typed_outcome(Platform& p, const TypedFeedback& feedback, bool right, const std::string& answer,
                              PassScore& score);

}  // namespace qu
