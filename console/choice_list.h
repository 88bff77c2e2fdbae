// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered choice list of the split screen's upper panel and the running score.
#pragma once

#include <string_view>

#include "console/screen_kit.h"

namespace qu {

// Writes the list only; the caller reads the choice with read_answer_line(p, 1).
// Eleven or more items ring the bell and draw nothing.
void panel_menu(Platform& p, std::string_view title, const ItemList& items);

// A menu in the upper panel, asked until the learner types one of its digits.
struct PanelChoice {
    std::string_view title;
    ItemList items;          // item k is chosen by the digit k
    char default_digit;      // what Return alone chooses
    char refused_digit = 0;  // an item that is shown but cannot be chosen
    int input_limit = 1;     // over 1: Return ends the answer and its first character counts
    bool quit_keys = false;  // "\", "q" and "Q" answer too
};

// Opens the split screen, then shows the menu and reads an answer until it is accepted.
// The chosen item's number, or 0 for a quit key.
int choose_in_panel(Platform& p, const PanelChoice& choice);

// The row a program shows its score on, chosen once at start.
constexpr int timed_drill_score_row = 3;   // QU_TIEMP, QU_GENER: full-screen frame
constexpr int typed_drill_score_row = 15;  // QU_PALAB, QU_CONJU: lower panel of the split frame

void show_score(Platform& p, int score_row, int left, int right, int wrong);

}  // namespace qu
