// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's colour dialog: the colour of the letters, then the background.
#pragma once

#include "platform/platform.h"

namespace qu {

// Runs the two menus on the split screen and makes the chosen pair the current colours
// (background x 16 + text colour, never blinking). A background that would hide the
// letters (black on black, blue on blue, green on green, white on grey) is refused.
void change_colours(Platform& p);

}  // namespace qu
