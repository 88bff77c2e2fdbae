// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_main.h"
#include "vocab/vocab_program.h"

// Runs qu_gener on the terminal and returns its exit status.
int main() { return qu::run_on_terminal(qu::run_qu_gener); }
