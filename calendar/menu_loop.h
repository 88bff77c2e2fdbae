// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop both calendar drills share: their menu has three items, the second
// (Return) starting a quiz.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace qu {

// The main loop of a calendar drill: "1" the instructions, "2" a quiz, the other accepted
// keys the end through finish_run.
[[noreturn]] void run_calendar_menu_loop(Platform& p, const std::function<char()>& menu,
                                         const std::function<void()>& instructions, const std::function<void()>& quiz);

}  // namespace qu
