// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/instructions_page.h"

#include <string>

#include "console/lines.h"

namespace qu {

// Shows one page of text on a cleared screen and holds it until a line is entered, placing each
// part by the page's own rows and columns.
void show_instructions_page(Platform& p, const InstructionsPage& page) {
    p.screen.clear();
    if (page.title_column == 0)
        center_line(p, page.title, page.title_row);
    else
        write_at(p, page.title_column, page.title_row, page.title);
    int row = page.body_row;
    for (const auto& line : page.body) {
        if (!line.empty()) write_at(p, page.body_column, row, line);
        ++row;
    }
    write_at(p, page.prompt_column, page.prompt_row, page.prompt);
    // Written last because it leaves the cursor after the blanks, at column 37 for 36 of them,
    // where the line is read.
    write_at(p, 1, page.input_row, std::string(page.input_blanks, ' '));
    p.read_line();
    p.screen.clear();
}

}  // namespace qu
