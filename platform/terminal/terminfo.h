// SPDX-License-Identifier: GPL-3.0-or-later
// The few places that need the terminal's capabilities themselves, kept apart because
// <term.h> defines a macro for every capability name (lines, columns, bell ...).
#pragma once

#include <optional>
#include <string>

namespace qu {

// Why the terminal named by TERM cannot show the programs (unknown to terminfo, or
// without cursor addressing, like TERM=dumb), or nothing when it can. Writes nothing
// to the terminal.
std::optional<std::string> terminal_unusable();

// The bytes that leave the program's screen: normal colours and attributes, the cursor
// shown, keypad keys in their normal mode and, unless `keep_screen`, the terminal's own
// screen back. Precondition: ncurses has taken the terminal.
std::string leave_sequence(bool keep_screen);

// endwin(); with `keep_screen` the alternate screen stays, so what the program shows
// stays on it until the next program draws.
void end_curses(bool keep_screen);

}  // namespace qu
