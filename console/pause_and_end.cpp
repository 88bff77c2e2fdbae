// SPDX-License-Identifier: GPL-3.0-or-later
// Pauses, the credits screen and the end of a drill.
#include "console/pause_and_end.h"

#include <cmath>
#include <functional>
#include <string>

#include "console/accent.h"
#include "console/frames.h"
#include "console/lines.h"

namespace qu {

void pause_seconds(Platform& p, double seconds) {
    // Elapsed time on the monotonic clock, so a pause across an hour or midnight lasts
    // as long as any other; it ends on the first tick strictly after the end moment.
    Centis end = p.now() + std::llround(seconds * 100);
    p.wait_until(end + 1);
}

void show_credits(Platform& p) {
    p.screen.clear();
    draw_box(p, Box{10, 3, 70, 16});
    center_in_box(p, "QUINTARO", 5);
    center_in_box(p, "Spanish drills for the text terminal", 7);
    center_in_box(p, "Verbs, nouns, words, numbers, days and months", 9);
    center_in_box(p, "A little practice every day goes a long way.", 11);
    center_in_box(p, std::string("Thank you for practising. ") + cp::inverted_exclamation + "Hasta pronto!", 14);
    center_in_box(p, "", 15);
    p.delay_ms(2500);
    p.screen.clear();
}

bool launcher_absent(Platform& p) { return !p.files.program_file_readable("QU_LANZA.EXE"); }

void finish_run(Platform& p, const std::function<void()>& clean_up, const std::function<void()>& after_credits) {
    p.screen.clear();
    if (clean_up) clean_up();
    if (launcher_absent(p)) show_credits(p);
    if (after_credits) after_credits();
    p.end_program(0);
}

}  // namespace qu
