// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/timed_pass.h"

#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/screen_kit.h"
#include "support/timed_key.h"

namespace qu {

// Asks the pending items one after another: the callbacks draw and judge, while the loop keeps the
// right and wrong counts and the score row. With nothing pending, the start screen and the loop
// are skipped, leaving the bell, the two-second wait and the clearing.
void run_timed_pass(Platform& p, const TimedPass& pass) {
    int right = 0;
    int wrong = 0;
    if (pass.pending > 0) {
        pass.show_start();
        draw_screen_frame(p);
        show_score(p, timed_drill_score_row, pass.pending, 0, 0);
    }
    for (int left = pass.pending; left >= 1; --left) {
        pass.show_next();
        // Keys typed ahead (during the feedback, after a pause, an arrow's scan code) must not
        // answer this item.
        p.discard_keys();
        const std::uint8_t key = timed_key_answer(p, pass.answer_centis);
        if (is_quit_key(static_cast<char>(key))) {
            p.screen.clear();
            return;
        }
        const TimedAnswer answer = pass.answer(key);
        ++(answer.right ? right : wrong);
        center_line(p, answer.feedback, pass.feedback_row);
        show_score(p, timed_drill_score_row, left - 1, right, wrong);
        pause_seconds(p, 1.0);
        // With nothing typed since, the answer key itself is tested, so an item answered with p
        // also pauses here, after its feedback.
        if (is_pause_key(last_key_typed_ahead(p, key))) pause_until_key(p, pass.resume_row);
        center_line(p, std::string(answer.feedback.size() + 1, ' '), pass.feedback_row);
    }
    center_line(p, "\a", 23);
    pause_seconds(p, 2.0);
    p.screen.clear();
}

}  // namespace qu
