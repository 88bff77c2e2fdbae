// The drawing and menu routines every screen of the suite is built from. They write at
// the cursor in the colours in force and never change colours. Positions are column 1-80,
// row 1-25.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qu {

// A menu's item texts; item i is items[i - 1].
using ItemList = std::vector<std::string>;
using MenuChoice = std::string;

struct Box {
    short left, top, right, bottom;
};

namespace box {
constexpr char top_left = '\xC9', horizontal = '\xCD', top_right = '\xBB', vertical = '\xBA',
               bottom_left = '\xC8', bottom_right = '\xBC', left_tee = '\xCC', right_tee = '\xB9',
               down_tee = '\xCB', up_tee = '\xCA';
}  // namespace box

void write_at(Platform& p, int column, int row, std::string_view text);
void clear_row(Platform& p, int row);
void center_line(Platform& p, std::string_view text, int row);
void clear_rows_from(Platform& p, int first_row);
void draw_screen_frame(Platform& p);
void draw_split_frame(Platform& p);
void open_split_screen(Platform& p);
// Draws a numbered menu of every item (the caller draws the frame first) and returns the
// key or keys typed; Return alone gives the empty string.
MenuChoice option_menu(Platform& p, std::string_view title, const ItemList& items);
void pause_seconds(Platform& p, double seconds);
void draw_box(Platform& p, const Box& b);
void center_in_box(Platform& p, std::string_view text, int row);
void show_credits(Platform& p);
bool launcher_absent(Platform& p);

// The end of every drill: clear the screen, the drill's own clean-up, the credits when
// the launcher is not beside the drill, `after_credits` (the numbers drill restores its
// text mode there), exit code 0.
[[noreturn]] void finish_run(Platform& p, const std::function<void()>& clean_up = {},
                             const std::function<void()>& after_credits = {});

// A number right-aligned in `width` characters.
std::string right_aligned(int number, int width);

}  // namespace qu
