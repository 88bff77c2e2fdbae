// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/questions.h"

#include "console/lines.h"
#include "console/pause_and_end.h"

#include <string>
#include <string_view>

namespace qu {

// Recognises the quit answers, shows brief feedback and repeats a question until it is answered
// right or given up. The caller supplies the reading, judging and messages as callbacks.
bool is_quit_key(char key) { return key == '\\' || key == 'q' || key == 'Q'; }

bool is_quit_answer(std::string_view answer) { return answer.size() == 1 && is_quit_key(answer.front()); }

void hold_then_delete_row(Platform& p) {
    pause_seconds(p, 1.0);
    // Deletes the row the cursor is on, so nothing may move it off the feedback line during the
    // pause.
    p.screen.delete_row();
}

void flash_centred_line(Platform& p, std::string_view text, int row) {
    center_line(p, text, row);
    hold_then_delete_row(p);
}

bool ask_until_right(const Question& question) {
    for (;;) {
        std::string answer = question.read_try();
        // Tested before is_right, so a lone "q" leaves the question even if it would be accepted
        // as an answer.
        if (is_quit_answer(answer)) return false;
        if (question.is_right(answer)) {
            if (question.praise) question.praise();
            return true;
        }
        if (answer == "?" || (answer.empty() && question.empty_try_shows_answer))
            question.show_answer();
        else
            question.say_wrong();
    }
}

}  // namespace qu
