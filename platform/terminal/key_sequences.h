// SPDX-License-Identifier: GPL-3.0-or-later
// The escape sequences of the keys the programs know: those the terminfo entry names,
// and both forms of the cursor keys and the common function-key forms whatever it says.
#pragma once

#include <vector>

#include "platform/terminal/input_parser.h"

namespace qu {

// Precondition: ncurses has taken the terminal (its terminfo entry is loaded).
std::vector<KeySequence> terminal_key_sequences();

}  // namespace qu
