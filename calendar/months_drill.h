// SPDX-License-Identifier: GPL-3.0-or-later
// QU_CALEN, the months-of-the-year drill: a year calendar with one month marked and the
// question which month it is, asking every month once in each cycle of twelve.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/random.h"

namespace qu {

// The months asked in the current cycle; lives for the whole run, across quizzes.
struct MonthPool {
    std::array<bool, 13> asked{};  // 1..12
    int count = 0;                 // months asked in this cycle, 0..12
};

struct MonthsDrill {
    std::array<std::string, 13> month_names;  // 1 enero .. 12 diciembre
    int current_month = 1;                    // 1..12, read once at start
    int asked_month = -1;                     // -1 until the first question of a quiz
    MonthPool pool;
    bool quiz_running = false;
    Random random;
};

void load_month_names(MonthsDrill& drill);
void reset_month_pool(MonthPool& pool);
char months_menu(Platform& p);
void show_months_instructions(Platform& p);
void months_quiz(Platform& p, MonthsDrill& drill);

// The whole program.
void run_qu_calen(Platform& p);

}  // namespace qu
