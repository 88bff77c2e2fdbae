// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_main.h"
#include "verbs/verb_drill.h"

// Runs the QU_TIEMP drill on the terminal; its result becomes the exit status.
int main() { return qu::run_on_terminal(qu::run_qu_tiemp); }
