// SPDX-License-Identifier: GPL-3.0-or-later
// The screen as text, for tests and diagnostics: rows as UTF-8, and a dump with a
// column ruler that makes a wrong column easy to spot.
#pragma once

#include <string>

#include "platform/text_screen.h"

namespace qu {

// Columns `first`..`last` of a row as UTF-8 (last 0 means the screen's width).
std::string row_text(const TextScreen& screen, int row, int first = 1, int last = 0);
// The whole screen, rows numbered, with a ruler above and the cursor below.
std::string screen_dump(const TextScreen& screen);

}  // namespace qu
