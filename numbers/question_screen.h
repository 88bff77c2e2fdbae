// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on the numbers drill's question screens, which are 40 columns wide.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace qu {

// Blanks columns 3-37 of the row and writes the text centred on the 40 columns.
void center_line_40(Platform& p, std::string_view text, int row);

// Shows the text centred for one second, then deletes the cursor's row (the row of the
// text), so the rows below move up and the last row becomes blank.
void flash_line(Platform& p, std::string_view text, int row);

// The scale 0==1==...==9==10 (scale 10) or ...==100 (scale 100) from column 3 of the row,
// and a caret under `value` on the next row. `value` is 0-10 on scale 10, 0-99 on 100.
void draw_number_line(Platform& p, int value, int scale, int row);

}  // namespace qu
