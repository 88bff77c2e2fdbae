// SPDX-License-Identifier: GPL-3.0-or-later
// Typed answers. Keys are echoed by the routines themselves, accent markers turn the
// letter on the screen into its accented form as they are typed, and Backspace, Delete
// and Left arrow remove the last character.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qu {

// Reads at the cursor until Return or until `shown_limit` characters are shown; the
// answer is the display form of the first `keep` characters shown.
std::string edit_answer_at_cursor(Platform& p, int shown_limit, std::size_t keep);

// The answer line of the split screen: blanks row 17 from column 3 to 77 and reads from
// column 31; at most `limit` characters are typed, at most 35 kept.
std::string read_answer_line(Platform& p, int limit);

// A yes/no question on the split screen; Return gives `default_answer`.
bool ask_yes_no(Platform& p, std::string_view question, bool default_answer);

}  // namespace qu
