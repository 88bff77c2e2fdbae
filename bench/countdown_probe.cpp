// SPDX-License-Identifier: GPL-3.0-or-later
// A 4-second countdown on the real terminal, for the countdown benchmark: the frame and
// a question, a key to start, the countdown, and a key to end (so the benchmark can read
// the CPU time while the program still runs).
#include "console/screen_kit.h"
#include "platform/terminal/terminal_main.h"
#include "support/timed_key.h"

int main() {
    return qu::run_on_terminal([](qu::Platform& p) {
        qu::draw_screen_frame(p);
        qu::center_line(p, "agua", 10);
        p.read_key();
        qu::timed_key_answer(p, 400);
        p.read_key();
    });
}
