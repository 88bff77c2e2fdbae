// SPDX-License-Identifier: GPL-3.0-or-later
// The double-line frames (the whole screen, and the screen split at row 14) and boxes.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace qu {

struct Box {
    short left, top, right, bottom;
};

namespace box {
constexpr char top_left = '\xC9', horizontal = '\xCD', top_right = '\xBB', vertical = '\xBA', bottom_left = '\xC8',
               bottom_right = '\xBC', left_tee = '\xCC', right_tee = '\xB9', down_tee = '\xCB', up_tee = '\xCA';
}  // namespace box

void draw_screen_frame(Platform& p);
void draw_split_frame(Platform& p);
void open_split_screen(Platform& p);
void draw_box(Platform& p, const Box& b);
void center_in_box(Platform& p, std::string_view text, int row);

}  // namespace qu
