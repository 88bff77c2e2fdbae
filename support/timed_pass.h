// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of a timed drill (QU_TIEMP, QU_GENER): the start screen, then each pending item
// shown in turn and answered with one key within the answer time, a second of feedback that
// a pause key can stretch, and the bell at the end. The drill supplies its screens and its
// judgement; the order of things is here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"

namespace qu {

struct TimedAnswer {
    bool right = false;
    std::string feedback;  // the line shown for a second after the answer
};

struct TimedPass {
    int pending = 0;        // the items the pass asks
    int answer_centis = 0;  // the time allowed for each answer, in hundredths
    int feedback_row = 0;
    int resume_row = 0;                  // where "PRESS A KEY TO RESUME" stands during a pause
    std::function<void()> show_start{};  // the start screen, until the key that begins
    std::function<void()> show_next{};   // draws a pending item and shows it
    // Judges the key answered to the item shown last (0: the time ran out) and marks it.
    std::function<TimedAnswer(std::uint8_t key)> answer{};
};

// A quit key as the answer ends the pass at once with the screen cleared, leaving the item
// shown and those not yet asked pending.
void run_timed_pass(Platform& p, const TimedPass& pass);

}  // namespace qu
