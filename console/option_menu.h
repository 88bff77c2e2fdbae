// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered option menu of the programs' main screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qu {

// A menu's item texts; item i is items[i - 1].
using ItemList = std::vector<std::string>;
using MenuChoice = std::string;

// Draws a numbered menu of every item (the caller draws the frame first) and returns the
// key or keys typed; Return alone gives the empty string.
MenuChoice option_menu(Platform& p, std::string_view title, const ItemList& items);

}  // namespace qu
