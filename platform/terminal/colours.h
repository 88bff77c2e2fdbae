// SPDX-License-Identifier: GPL-3.0-or-later
// The PC's attribute byte (background x 16 + text colour) on a terminal's colours.
#pragma once

#include <cstdint>

namespace qu {

struct TerminalColour {
    bool terminal_default = false;  // the terminal's own colours (attribute 0x07)
    short foreground = 7;           // ANSI colour number
    short background = 0;
    bool bold = false;  // stands in for a bright text colour on 8-colour terminals
};

// `colours` is the number of colours the terminal has. The blink bit is ignored.
TerminalColour terminal_colour(std::uint8_t attribute, int colours);

}  // namespace qu
