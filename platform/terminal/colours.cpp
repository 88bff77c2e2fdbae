// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/colours.h"

namespace qu {
namespace {

// DOS colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI's.
constexpr short dos_to_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalColour terminal_colour(std::uint8_t attribute, int colours) {
    attribute &= 0x7F;
    if (attribute == 0x07) return {true, 7, 0, false};
    TerminalColour c;
    bool bright = (attribute & 0x08) != 0;
    c.foreground = dos_to_ansi[attribute & 0x07];
    c.background = dos_to_ansi[(attribute >> 4) & 0x07];
    if (bright) {
        if (colours >= 16)
            c.foreground = static_cast<short>(c.foreground + 8);
        else
            c.bold = true;
    }
    return c;
}

}  // namespace qu
