// SPDX-License-Identifier: GPL-3.0-or-later
// The quit answer, the short-lived feedback line and the question asked until it is
// answered right.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qu {

// "\", "q" and "Q" quit a quiz, a pass or a menu.
bool is_quit_key(char key);
// True for an answer that is exactly one of the quit keys.
bool is_quit_answer(std::string_view answer);

// Leaves the cursor's row on the screen for a second, then deletes it: the rows below move
// up and the last row becomes blank. The drills' feedback lines go this way.
void hold_then_delete_row(Platform& p);
// center_line, then hold_then_delete_row.
void flash_centred_line(Platform& p, std::string_view text, int row);

// One question, asked until it is answered right or the learner quits. The drill draws
// and reads; the skeleton decides what a try means: a quit answer ends, a right one is
// praised and ends, "?" shows the answer, anything else is wrong.
struct Question {
    std::function<std::string()> read_try{};  // shows the prompt and returns the try
    std::function<bool(const std::string&)> is_right{};
    std::function<void()> show_answer{};  // after "?"
    std::function<void()> say_wrong{};
    std::function<void()> praise{};  // after a right answer, when the drill praises at once
    bool empty_try_shows_answer = false;
};

// True once the question was answered right, false when the learner quit.
bool ask_until_right(const Question& question);

}  // namespace qu
