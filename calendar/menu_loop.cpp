// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/menu_loop.h"

#include "console/screen_kit.h"

namespace qu {

// Shows the menu again after each instructions page or quiz; the loop has no exit of its own, so
// ending rests on finish_run.
void run_calendar_menu_loop(Platform& p, const std::function<char()>& menu, const std::function<void()>& instructions,
                            const std::function<void()>& quiz) {
    for (;;) {
        switch (menu()) {
            case '1': instructions(); break;
            case '2': quiz(); break;
            default: finish_run(p);
        }
    }
}

}  // namespace qu
