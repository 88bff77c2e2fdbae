// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/screen_layout.h"

#include <sstream>

#include "platform/text_screen.h"

namespace qu {

// Centres the 80 x 25 area on the terminal, then the screen within that area, and words the notice
// for a terminal too small for it. The full 80 columns are required even for a 40-column screen.
ScreenPlacement place_screen(int terminal_rows, int terminal_columns, int screen_width) {
    if (terminal_rows < screen_rows || terminal_columns < max_screen_columns) return {};
    ScreenPlacement placement;
    placement.fits = true;
    placement.top = (terminal_rows - screen_rows) / 2;
    placement.left = (terminal_columns - max_screen_columns) / 2;
    // On 100 columns, a 40-column screen has left 10 and screen_left 10 + 20 = 30.
    placement.screen_left = placement.left + (max_screen_columns - screen_width) / 2;
    return placement;
}

std::vector<std::string> size_notice_lines(int terminal_rows, int terminal_columns) {
    const std::string sentences[] = {
        "Quintaro needs a terminal of at least 80 columns and 25 rows.",
        "This one has " + std::to_string(terminal_columns) + " columns and " + std::to_string(terminal_rows) +
            " rows: please make it larger, or press Ctrl-C to leave.",
    };
    std::vector<std::string> lines;
    for (const std::string& sentence : sentences) {
        std::string line;
        std::istringstream words(sentence);
        for (std::string word; words >> word;) {
            // The 1 is the space before the word. A word wider than the terminal still goes on a
            // line of its own, uncut, because an empty line is not pushed out.
            if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > terminal_columns) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace qu
