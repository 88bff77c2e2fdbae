// SPDX-License-Identifier: GPL-3.0-or-later
// One key pressed within a time limit, while a countdown burns down on row 17.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qu {

// The key pressed in time, or 0 when the time ran out. An extended key also gives 0 and
// leaves its scan code waiting. A key already waiting is returned at once, undrawn.
std::uint8_t timed_key_answer(Platform& p, int answer_centis);

// Space, "p" or "P" typed while a timed drill's feedback stands pauses the drill.
bool is_pause_key(std::uint8_t key);
// The last key typed while the feedback stood, or `answer` when none was.
std::uint8_t last_key_typed_ahead(Platform& p, std::uint8_t answer);
// "PRESS A KEY TO RESUME" on `row` until a key comes, then half a second more.
void pause_until_key(Platform& p, int row);
// How a timed drill's feedback line begins: praise, the time run out (`key` 0) or a
// wrong key, each padded to the same width before the answer.
std::string timed_feedback_opening(bool is_right, std::uint8_t key);

// `base` with `piece` written over it from `position` (1-based); a piece reaching past
// the end makes the result longer.
std::string splice_text(std::string_view base, std::string_view piece, int position);

}  // namespace qu
