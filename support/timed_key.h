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

// `base` with `piece` written over it from `position` (1-based); a piece reaching past
// the end makes the result longer.
std::string splice_text(std::string_view base, std::string_view piece, int position);

}  // namespace qu
