// SPDX-License-Identifier: GPL-3.0-or-later
// The year calendar of the months drill: twelve numbered cells of five columns on rows
// 3-11, January leftmost, and the marks of the month asked.
#pragma once

#include "platform/platform.h"

namespace qu {

// Clears the screen and draws the title, the grid and the month numbers on row 6.
void draw_year_calendar(Platform& p);
// "***" on row 8 and " ? " on row 9 of the cell of `month` (1-12).
void mark_asked_month(Platform& p, int month);
// Blanks both marks of the cell of `month` (1-12).
void clear_month_marks(Platform& p, int month);

}  // namespace qu
