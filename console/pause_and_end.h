// SPDX-License-Identifier: GPL-3.0-or-later
// Pauses, the credits screen and the end of a drill.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace qu {

void pause_seconds(Platform& p, double seconds);
void show_credits(Platform& p);
bool launcher_absent(Platform& p);

// The end of every drill: clear the screen, the drill's own clean-up, the credits when
// the launcher is not beside the drill, `after_credits` (the numbers drill restores its
// text mode there), exit code 0.
[[noreturn]] void finish_run(Platform& p, const std::function<void()>& clean_up = {},
                             const std::function<void()>& after_credits = {});

}  // namespace qu
