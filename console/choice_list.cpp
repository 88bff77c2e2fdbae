#include "console/choice_list.h"

#include <string>

namespace qu {

void panel_menu(Platform& p, std::string_view title, const ItemList& items) {
    p.discard_keys();
    const int count = static_cast<int>(items.size());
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

void show_score(Platform& p, int score_row, int left, int right, int wrong) {
    write_at(p, 7, score_row, "Left: " + right_aligned(left, 3) + "  ");
    write_at(p, 33, score_row, "Right: " + right_aligned(right, 3) + "  ");
    write_at(p, 60, score_row, "Wrong: " + right_aligned(wrong, 3) + "  ");
}

}  // namespace qu
