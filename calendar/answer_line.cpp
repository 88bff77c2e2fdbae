// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/answer_line.h"

#include "console/line_input.h"

namespace qu {

// Fixes the shown width at 40, so both drills edit answers alike.
std::string read_calendar_answer(Platform& p, std::size_t longest) { return edit_answer_at_cursor(p, 40, longest); }

}  // namespace qu
