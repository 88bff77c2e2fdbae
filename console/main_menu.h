// SPDX-License-Identifier: GPL-3.0-or-later
// A program's main menu on the full-screen frame.
#pragma once

#include <string_view>

#include "console/option_menu.h"

namespace qu {

// A program's main menu: draws the full-screen frame, then shows the menu until an item's
// digit, a quit key or one of `more_keys` is typed, and returns that key. Return chooses
// the item shown between "[ " and " ]". At most nine items (one key chooses).
char main_menu(Platform& p, std::string_view title, const ItemList& items, std::string_view more_keys = {});

}  // namespace qu
