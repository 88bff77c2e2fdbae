// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/typed_outcome.h"

#include "console/choice_list.h"
#include "console/screen_kit.h"

namespace qu {

// Ends one question by showing the verdict, updating and redrawing the score, then waiting for
// Return before it clears the lower rows.
ItemStatus show_typed_outcome(Platform& p, const TypedFeedback& feedback, bool right, const std::string& answer,
                              PassScore& score) {
    center_line(p, right ? feedback.praise : " No. Correct answer: " + answer, feedback.feedback_row);
    ++(right ? score.right : score.wrong);
    // Counted down before the score is drawn and the bell tested: an entry value of 1 becomes 0
    // and rings.
    --score.left;
    show_score(p, typed_drill_score_row, score.left, score.right, score.wrong);
    if (score.left == 0) p.screen.write(7);
    center_line(p, " PRESS RETURN TO CONTINUE ", feedback.prompt_row);
    p.read_line();
    clear_rows_from(p, 17);
    return right ? ItemStatus::right : ItemStatus::wrong;
}

}  // namespace qu
