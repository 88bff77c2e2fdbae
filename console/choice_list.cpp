// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/choice_list.h"

#include <string>

#include "console/drill_kit.h"
#include "console/line_input.h"

namespace qu {

// Lays out a numbered list in the upper panel and repeats it until a valid digit or an allowed
// quit key is read. Each round redraws the list and blanks the old answer, while the frame is
// drawn once.
void panel_menu(Platform& p, std::string_view title, const ItemList& items) {
    p.discard_keys();
    const int count = static_cast<int>(items.size());
    // Three items give 11 / 4 = 2, so they stand on rows 5, 7 and 9; eleven give 0 and are turned
    // away below.
    int spacing = 11 / (count + 1);
    if (count >= 12 || spacing <= 0) {
        p.screen.write(7);
        return;
    }
    write_at(p, 10, 3, std::string(35, ' '));
    write_at(p, 10, 3, title);
    for (int i = 1; i <= count; ++i) {
        int row = i * spacing + 3;
        write_at(p, 25, row, "<" + std::to_string(i) + ">");
        write_at(p, 30, row, std::string(35, ' '));
        write_at(p, 30, row, items[i - 1]);
    }
}

int choose_in_panel(Platform& p, const PanelChoice& choice) {
    open_split_screen(p);
    const int count = static_cast<int>(choice.items.size());
    for (;;) {
        panel_menu(p, choice.title, choice.items);
        const std::string answer = read_answer_line(p, choice.input_limit);
        if (choice.quit_keys && is_quit_answer(answer)) return 0;
        const char key = answer.empty() ? choice.default_digit : answer.front();
        // The default digit passes the same test, so Return asks again if it names the refused
        // item.
        if (key >= '1' && key < '1' + count && key != choice.refused_digit) return key - '0';
    }
}

// Fixed widths let a new score cover the old one without erasing, up to 999.
void show_score(Platform& p, int score_row, int left, int right, int wrong) {
    write_at(p, 7, score_row, "Left: " + right_aligned(left, 3) + "  ");
    write_at(p, 33, score_row, "Right: " + right_aligned(right, 3) + "  ");
    write_at(p, 60, score_row, "Wrong: " + right_aligned(wrong, 3) + "  ");
}

}  // namespace qu
