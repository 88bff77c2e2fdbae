#include "launcher/screen_colours.h"

#include <cstdint>
#include <string>

#include "console/choice_list.h"
#include "console/line_input.h"
#include "console/screen_kit.h"

namespace qu {
namespace {

struct ColourItem {
    const char* name;
    std::uint8_t number;
};

constexpr ColourItem letter_colours[4] = {{"Black", 0}, {"Blue", 1}, {"Green", 2}, {"White", 15}};
// Item k here is refused with letters of item k: the pairs that cannot be read.
constexpr ColourItem background_colours[4] = {{"Black", 0}, {"Blue", 1}, {"Green", 2}, {"Grey", 7}};

// Shows the list until a key "1" to "4" other than `refused` is typed (Return gives
// `default_key`); returns its number 1 to 4.
int read_colour_key(Platform& p, const std::string& title, const ItemList& items, char default_key,
                    char refused = 0) {
    open_split_screen(p);
    for (;;) {
        panel_menu(p, title, items);
        std::string answer = read_answer_line(p, 1);
        char key = answer.empty() ? default_key : answer.front();
        if (key >= '1' && key <= '4' && key != refused) return key - '0';
    }
}

}  // namespace

void change_colours(Platform& p) {
    ItemList letters;
    for (const auto& c : letter_colours) letters.push_back(c.name);
    int text = read_colour_key(p, "Color of letters:", letters, '4');

    ItemList backgrounds;
    for (const auto& c : background_colours) backgrounds.push_back(c.name);
    backgrounds[text - 1] = "(not available)";
    // Dark letters default to the grey background, light ones to black.
    int default_background = text <= 2 ? 4 : 1;
    backgrounds[default_background - 1] = "[ " + backgrounds[default_background - 1] + " ]";
    std::string title =
        std::string("Selected ") + letter_colours[text - 1].name + " text, now select background color:";
    int background = read_colour_key(p, title, backgrounds, static_cast<char>('0' + default_background),
                                     static_cast<char>('0' + text));

    p.screen.set_attribute(
        static_cast<std::uint8_t>(background_colours[background - 1].number * 16 + letter_colours[text - 1].number));
}

}  // namespace qu
