// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered option menu of the programs' main screens.
#include "console/option_menu.h"

#include <string>
#include <string_view>

#include "console/lines.h"
#include "platform/keys.h"

namespace qu {

// Spreads a title and numbered items over the screen, then reads as many keys as the item count
// calls for. It does not check the choice, so the caller must test it and ask again.
MenuChoice option_menu(Platform& p, std::string_view title, const ItemList& items) {
    p.discard_keys();
    const int count = static_cast<int>(items.size());
    // Three items get 15 / 4 = 3 rows each. Nine would get 1, so the taller 23 / 10 = 2 is used
    // and they stand on rows 5 to 21.
    int spacing = 15 / (count + 1);
    if (spacing < 2)
        spacing = 23 / (count + 1);
    else if (spacing > 3)
        spacing = 3;
    if (spacing <= 0) return {};

    center_line(p, title, spacing / 2 + 1);
    for (int i = 1; i <= count; ++i) {
        int row = (i + 1) * spacing + 1;
        write_at(p, 25, row, "<" + std::to_string(i) + ">");
        write_at(p, 30, row, std::string(35, ' '));
        write_at(p, 30, row, items[i - 1]);
    }
    // Halfway between the list and row 25: three items give 25 - 11 / 2 = 20.
    p.screen.go_to(26, 25 - (25 - ((count + 1) * spacing + 2)) / 2);

    MenuChoice choice;
    if (count <= 9) {
        choice.push_back(static_cast<char>(p.read_key()));
    } else if (count <= 19) {
        choice.push_back(static_cast<char>(p.read_key()));
        choice.push_back(static_cast<char>(p.read_key()));
    } else {
        choice = p.read_line().substr(0, 35);
    }
    // Return as the first of two keys also clears the choice, whatever the second was.
    if (!choice.empty() && choice.front() == static_cast<char>(key::enter)) choice.clear();
    return choice;
}

}  // namespace qu
