// SPDX-License-Identifier: GPL-3.0-or-later
// The range screen: the lowest file on row 12, the highest on row 15, each chosen by
// typing its number or by stepping with Up and Down, Return confirming.
#include "support/file_range.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen_kit.h"
#include "platform/keys.h"

namespace qu {
namespace {

constexpr int low_row = 12;
constexpr int high_row = 15;
constexpr int pointer_column = 21;
constexpr int line_column = 25;
constexpr int last_line_column = 78;
constexpr int typed_row = 19;

struct RangeScreen {
    const DataFileList& list;
    int first;  // the bounds given on entry
    int last;
    int width;  // digits of the highest number

    // A position past the list (a caller's slip) shows no title rather than reading
    // outside it.
    std::string_view title(int position) const {
        if (position < 1 || position > list.count()) return {};
        return list.at(position).title;
    }

    void draw_file_line(Platform& p, int row, int position) const {
        write_at(p, line_column, row, std::string(last_line_column - line_column + 1, ' '));
        write_at(p, line_column, row, "<" + right_aligned(position, width) + ">  ");
        const int title_column = width + 29;
        write_at(p, title_column, row, title(position).substr(0, last_line_column - title_column + 1));
    }

    // One step of the screen: `choice` moves with Up and Down between `lowest` and the
    // last file; a typed number anywhere from the first to the last file replaces it.
    // Ends with Return or once `width` digits are typed.
    void choose(Platform& p, int row, int lowest, int& choice) const {
        std::string typed;
        center_line(p, " ", typed_row);
        for (;;) {
            std::uint8_t k = p.read_key();
            if (k == key::enter) break;
            if (k == key::extended) {
                std::uint8_t scan = p.read_key();
                if (scan == key::scan::up && choice > lowest) --choice;
                if (scan == key::scan::down && choice < last) ++choice;
                draw_file_line(p, row, choice);
            } else if (k >= '0' && k <= '9') {
                typed.push_back(static_cast<char>(k));
            }
            center_line(p, typed, typed_row);
            if (static_cast<int>(typed.size()) >= width) break;
        }
        center_line(p, " ", typed_row);
        if (typed.empty()) return;
        long number = 0;
        for (char digit : typed) number = number * 10 + (digit - '0');  // at most 10 digits
        if (number >= first && number <= last) {
            choice = static_cast<int>(number);
            draw_file_line(p, row, choice);
        }
    }
};

int digits_of(int number) { return static_cast<int>(std::to_string(number).size()); }

}  // namespace

void choose_file_range(Platform& p, const DataFileList& list, int& low, int& high) {
    // The call follows a menu key; anything typed after it must not choose a file.
    p.discard_keys();
    draw_screen_frame(p);
    if (high < low) return;
    const RangeScreen screen{list, low, high, digits_of(high)};
    center_line(p, "There are " + right_aligned(high - low + 1, screen.width) + " vocabulary files here.", 3);
    center_line(p, "Set the file range desired for the test.", 4);
    center_line(p, "Enter numbers or use the arrow keys to go through the list,", 6);
    center_line(p, "pressing Return to make your choice.", 7);
    int l = low;
    int h = high;
    screen.draw_file_line(p, low_row, l);
    screen.draw_file_line(p, high_row, h);

    center_line(p, "First choose lowest.", 9);
    write_at(p, pointer_column, low_row, "==>");
    screen.choose(p, low_row, low, l);

    center_line(p, "Now choose highest.", 9);
    write_at(p, pointer_column, low_row, "   ");
    write_at(p, pointer_column, high_row, "==>");
    screen.choose(p, high_row, l, h);

    // A typed high below the chosen low still names a range.
    if (l > h) std::swap(l, h);
    low = l;
    high = h;
}

}  // namespace qu
