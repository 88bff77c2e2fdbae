// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/launcher.h"
#include "platform/terminal/terminal_main.h"

// Hands the launcher's whole run to the terminal platform and returns its result as the exit code.
int main() { return qu::run_on_terminal(qu::run_qu_lanza); }
