// SPDX-License-Identifier: GPL-3.0-or-later
// A program's instructions page.
#pragma once

#include <string>

#include "console/option_menu.h"

namespace qu {

// An instructions page without a frame, read until the learner presses Return.
struct InstructionsPage {
    std::string title{};
    int title_row = 2;
    int title_column = 0;  // 0: centred with center_line
    int body_column = 9;
    int body_row = 4;      // the row of the first body line
    ItemList body{};       // one line a row; an empty line leaves its row blank
    std::string prompt{};  // "PRESS RETURN TO CONTINUE "
    int prompt_column = 23;
    int prompt_row = 21;
    int input_row = 22;
    int input_blanks = 36;  // written from column 1 of input_row; the typing is echoed after them
};

// Clears the screen, writes the page, reads a line ended by Return (its text is ignored)
// and clears the screen again.
void show_instructions_page(Platform& p, const InstructionsPage& page);

}  // namespace qu
