// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialogs are one routine over a table: each row is a dialog as one program
// shows it, with its texts, the value behind each digit, the default and the input limit.
#include "support/settings_dialogs.h"

#include <array>
#include <string>
#include <string_view>

#include "console/choice_list.h"
#include "console/screen_kit.h"

namespace qu {
namespace {

struct SettingsDialog {
    std::string_view title;
    int count;  // items 1..count; only their digits are accepted
    std::array<std::string_view, 5> items;
    std::array<int, 5> values;
    char default_digit;  // what Return alone chooses; fixed, whatever the current value
    int input_limit;     // 1: the first key decides; longer: Return ends, the first character counts
    bool full_screen;    // the full-screen numbered menu instead of the panel list
};

// The item texts keep their blanks: each program lines its items up its own way.
constexpr SettingsDialog length_tiempos{
    "Select words in test:", 4, {"   25", "   50 ", " [ 100 ]", "   150"}, {25, 50, 100, 150}, '3', 1, false};
constexpr SettingsDialog length_conjugar{
    "Select words in test:", 4, {"   25", "   50", "[ 100 ]", "  150"}, {25, 50, 100, 150}, '3', 1, false};
constexpr SettingsDialog length_vocabulary{
    "Number of words in test:", 4, {"  15", "  25 ", "[ 50 ]", " 100 "}, {15, 25, 50, 100}, '3', 1, false};
constexpr SettingsDialog difficulty{"Select difficulty level of verbs",
                                    4,
                                    {"  1   (Easiest)", "  2 ", "  3 ", "[ 4 ] (Hardest)"},
                                    {1, 2, 3, 4},
                                    '4',
                                    1,
                                    false};
// Answer time in hundredths; the fifth item is three quarters of a second.
constexpr SettingsDialog seconds_panel{"Number of seconds to answer:",
                                       5,
                                       {"  1", "  2 ", "[ 3 ]", "  4 ", "  3/4"},
                                       {100, 200, 300, 400, 75},
                                       '3',
                                       17,
                                       false};
constexpr SettingsDialog seconds_full_screen{seconds_panel.title,
                                             seconds_panel.count,
                                             seconds_panel.items,
                                             seconds_panel.values,
                                             seconds_panel.default_digit,
                                             1,
                                             true};

ItemList item_list(const SettingsDialog& d) { return ItemList(d.items.begin(), d.items.begin() + d.count); }

// The digit of a valid choice, or 0.
char chosen_digit(const SettingsDialog& d, std::string_view typed) {
    if (typed.empty()) return d.default_digit;
    char first = typed.front();
    return first >= '1' && first < '1' + d.count ? first : 0;
}

// Shows the dialog until one of its digits is chosen; returns that digit's value.
int run_settings_dialog(Platform& p, const SettingsDialog& d) {
    const ItemList items = item_list(d);
    if (d.full_screen) {
        draw_screen_frame(p);
        char digit = 0;
        while (!digit) digit = chosen_digit(d, option_menu(p, d.title, items));
        return d.values[digit - '1'];
    }
    return d.values[choose_in_panel(p, {d.title, items, d.default_digit, 0, d.input_limit}) - 1];
}

}  // namespace

void choose_test_length(Platform& p, WordDrill drill, int& test_length) {
    switch (drill) {
        case WordDrill::tiempos: test_length = run_settings_dialog(p, length_tiempos); break;
        case WordDrill::conjugar: test_length = run_settings_dialog(p, length_conjugar); break;
        case WordDrill::generos:
        case WordDrill::palabras: test_length = run_settings_dialog(p, length_vocabulary); break;
    }
}

void choose_difficulty(Platform& p, int& level) { level = run_settings_dialog(p, difficulty); }

void choose_answer_seconds(Platform& p, WordDrill drill, int& answer_centis) {
    answer_centis = run_settings_dialog(p, drill == WordDrill::generos ? seconds_full_screen : seconds_panel);
}

}  // namespace qu
