// SPDX-License-Identifier: GPL-3.0-or-later
// The answer line of the two calendar drills: read at the cursor, up to 40 characters
// shown, live accent display, the answer kept to `longest` characters.
#pragma once

#include <string>

#include "platform/platform.h"

namespace qu {

std::string read_calendar_answer(Platform& p, std::size_t longest);

}  // namespace qu
