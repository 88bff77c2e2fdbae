// The numbered choice list of the split screen's upper panel and the running score.
#pragma once

#include <string_view>

#include "console/screen_kit.h"

namespace qu {

// Writes the list only; the caller reads the choice with read_answer_line(p, 1).
// Eleven or more items ring the bell and draw nothing.
void panel_menu(Platform& p, std::string_view title, const ItemList& items);

// The row a program shows its score on, chosen once at start.
constexpr int timed_drill_score_row = 3;   // QU_TIEMP, QU_GENER: full-screen frame
constexpr int typed_drill_score_row = 15;  // QU_PALAB, QU_CONJU: lower panel of the split frame

void show_score(Platform& p, int score_row, int left, int right, int wrong);

}  // namespace qu
