// The main menu both calendar drills share: three items, Return choosing the second;
// any key but 1, 2, 3, \, q and Q draws the menu again.
#pragma once

#include <functional>
#include <string_view>

#include "console/screen_kit.h"

namespace qu {

char calendar_menu(Platform& p, std::string_view title, const ItemList& items);

// The main loop of a calendar drill: "1" the instructions, "2" a quiz, the other accepted
// keys the end through finish_run.
[[noreturn]] void run_calendar_menu_loop(Platform& p, const std::function<char()>& menu,
                                         const std::function<void()>& instructions,
                                         const std::function<void()>& quiz);

// An instructions page: the title on row 2, the lines from `first_row` on, each from
// column 9 (an empty line stays blank), "PRESS RETURN TO CONTINUE" from column 23 of
// `press_return_row`, then a line read at column 37 of `input_row`; clears the screen.
void show_calendar_instructions(Platform& p, std::string_view title, int first_row,
                                const ItemList& lines, int press_return_row, int input_row);

}  // namespace qu
