// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/main_menu.h"

#include <stdexcept>
#include <string_view>

#include "console/frames.h"
#include "console/questions.h"

namespace qu {
namespace {

// The digit of the item shown as "[ ... ]", or 0 when no item is marked.
char bracketed_item_key(const ItemList& items) {
    // The first marked item wins; if it is the third, the result is '3'.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].starts_with("[")) return static_cast<char>('1' + i);
    return 0;
}

}  // namespace

char main_menu(Platform& p, std::string_view title, const ItemList& items, std::string_view more_keys) {
    // One key can name no more than nine items, and a tenth would make last_digit a colon.
    if (items.size() > 9) throw std::invalid_argument("a main menu takes at most nine items");
    const char last_digit = static_cast<char>('0' + items.size());
    const char return_key = bracketed_item_key(items);
    // Drawn once, as option_menu rewrites only its own rows inside the frame on each round.
    draw_screen_frame(p);
    for (;;) {
        MenuChoice choice = option_menu(p, title, items);
        char key = choice.empty() ? return_key : choice.front();
        bool item_digit = key >= '1' && key <= last_digit;
        // With no marked item Return gives 0, which is refused even if more_keys holds a zero
        // character, and the menu is shown again.
        if (item_digit || is_quit_key(key) || (key != 0 && more_keys.find(key) != std::string_view::npos)) return key;
    }
}

}  // namespace qu
