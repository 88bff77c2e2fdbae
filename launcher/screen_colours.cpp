// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/screen_colours.h"

#include <cstdint>
#include <string>

#include "console/choice_list.h"
#include "platform/colour_choices.h"

namespace qu {

// Asks for the letters' colour, then the background, and sets the pair as the current attribute;
// the first choice decides the second menu's title, default and refused item.
void change_colours(Platform& p) {
    // Colours the terminal cannot show are not offered.
    if (!p.backend().shows_colours()) {
        open_split_screen(p);
        center_line(p, "This terminal shows no colours.  PRESS RETURN ", 17);
        p.read_line();
        return;
    }
    ItemList letters;
    for (const auto& c : letter_colours) letters.push_back(c.name);
    int text = choose_in_panel(p, {"Color of letters:", letters, '4'});

    ItemList backgrounds;
    for (const auto& c : background_colours) backgrounds.push_back(c.name);
    // Both menus share their numbering, so the letters' own number is the background to refuse;
    // the last argument of the second menu refuses its key.
    backgrounds[text - 1] = "(not available)";
    // Dark letters default to the grey background, light ones to black.
    int default_background = text <= 2 ? 4 : 1;
    // Letters 1 and 2 default to 4, letters 3 and 4 to 1, so the default is never the refused
    // item.
    backgrounds[default_background - 1] = "[ " + backgrounds[default_background - 1] + " ]";
    std::string title =
        std::string("Selected ") + letter_colours[text - 1].name + " text, now select background color:";
    int background = choose_in_panel(
        p, {title, backgrounds, static_cast<char>('0' + default_background), static_cast<char>('0' + text)});

    p.screen.set_attribute(colour_pair(text, background));
}

}  // namespace qu
