// SPDX-License-Identifier: GPL-3.0-or-later
// QU_SEMAN, the days-of-the-week drill: a week calendar with today marked, and the
// question what tomorrow is or what yesterday was.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/random.h"

namespace qu {

struct DaysDrill {
    std::array<std::string, 8> day_names;  // 1 domingo .. 7 sábado, display form
    int start_weekday = 0;                 // 0 Sunday .. 6 Saturday, read once at start
    int today = -1;                        // the day named in the current question
    int asked_day = 0;                     // the day whose name is asked
    bool quiz_running = false;
    Random random;
};

void load_day_names(DaysDrill& drill);
char days_menu(Platform& p);
void show_days_instructions(Platform& p);
void draw_week_calendar(Platform& p);
void mark_day_cell(Platform& p, int day, const std::string& mark);
void days_quiz(Platform& p, DaysDrill& drill);

// The whole program.
void run_qu_seman(Platform& p);

}  // namespace qu
