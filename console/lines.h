// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and blanking whole rows. Positions are column 1-80, row 1-25; text is written at
// the cursor in the colours in force.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qu {

void write_at(Platform& p, int column, int row, std::string_view text);
void clear_row(Platform& p, int row);
void center_line(Platform& p, std::string_view text, int row);
void clear_rows_from(Platform& p, int first_row);

// A number right-aligned in `width` characters.
std::string right_aligned(int number, int width);

}  // namespace qu
