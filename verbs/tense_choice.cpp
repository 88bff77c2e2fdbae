// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/tense_choice.h"

#include <cstdint>
#include <string>
#include <vector>

#include "console/accent.h"
#include "console/drill_kit.h"
#include "console/screen_kit.h"
#include "platform/keys.h"

namespace qu {
namespace {

// Lets the learner pick the tenses of a test by digit. choose_tenses lists the items of one
// program, empties the caller's set and fills it key by key; choose_test_tenses wraps it and gives
// QU_TIEMP a second round. Digit, list position and tense number are tied together, so the items
// must stay in tense order with the all-tenses item last.
struct TenseItem {
    int row;
    std::string text;
};

// Item k stands for tense k - 1; the last item for all of the program's tenses.
const std::vector<TenseItem> tiempos_items = {
    {5, "<1>  Presente de indicativo"}, {7, "<2>  Pret\x82rito"}, {9, "<3>  Imperfecto"}, {11, "<4>  Futuro"},
    {15, "<5>  Todos tiempos"},
};
const std::vector<TenseItem> conjugar_items = {
    {5, "<1>  Presente de indicativo"},
    {7, "<2>  Pret\x82rito"},
    {9, "<3>  Imperfecto"},
    {11, "<4>  Futuro"},
    {13, "<5>  Condicional"},
    {15, "<6>  Presente de subjuntivo"},
    {17, "<7>  Todos tiempos"},
};

constexpr int message_row = 19;

}  // namespace

int choose_tenses(Platform& p, WordDrill drill, TenseSet& tenses) {
    const auto& items = drill == WordDrill::tiempos ? tiempos_items : conjugar_items;
    const int offered = static_cast<int>(items.size()) - 1;
    // The digit after the last tense: '5' when four are offered, '7' when six are.
    const char all_digit = static_cast<char>('0' + offered + 1);

    draw_screen_frame(p);
    tenses.clear();
    center_line(p, "Choose tenses desired in test.  Press <RETURN> when done.", 2);
    for (const auto& item : items) write_at(p, 25, item.row, item.text);

    for (;;) {
        center_line(p, " ", message_row);
        const std::uint8_t k = p.read_key();
        if (k == key::extended) {
            // The scan code of an arrow or function key is not a choice.
            p.read_key();
            // Had the scan code not been read here, Page Down, whose scan code is a Q, would end
            // the screen.
            continue;
        }
        // With four tenses offered this takes '1' to '4'; '3' gives tense 2, which is also the
        // index of its item.
        if (k >= '1' && k < '1' + offered) {
            const int tense = k - '1';
            // A digit pressed twice changes nothing: a choice cannot be taken back on this screen.
            if (!tenses.has(tense)) {
                tenses.add(tense);
                write_at(p, 22, items[tense].row, "=>");
            }
        } else if (k == all_digit) {
            // Replaces what was chosen so far and ends the screen without a Return.
            tenses = TenseSet::first(offered);
            if (drill == WordDrill::conjugar) {
                center_line(p, std::string(1, cp::inverted_exclamation) + "TODOS TIEMPOS!", message_row);
                center_line(p, std::string(1, cp::inverted_exclamation) + "INCREI'BLE!", 21);
                pause_seconds(p, 1.0);
            }
            break;
        } else if (k == key::enter || is_quit_key(static_cast<char>(k))) {
            break;
        }
    }
    p.screen.clear();
    return tenses.count();
}

void choose_test_tenses(Platform& p, WordDrill drill, TenseSet& tenses) {
    // The screen is shown before the program is looked at, so both programs get the first round.
    if (choose_tenses(p, drill, tenses) >= 2 || drill != WordDrill::tiempos) return;
    p.screen.clear();
    draw_screen_frame(p);
    center_line(p, "You must choose at least 2 tenses.", 12);
    pause_seconds(p, 2.0);
    // The count is not looked at again, so the set may still hold fewer than two tenses
    // afterwards.
    choose_tenses(p, drill, tenses);
}

bool any_form(int, int) { return true; }

}  // namespace qu
