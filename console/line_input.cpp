// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/line_input.h"

#include <cstdint>

#include "console/accent.h"
#include "console/screen_kit.h"
#include "platform/keys.h"

namespace qu {
namespace {

bool is_erase_key(Platform& p, std::uint8_t k) {
    return k == key::backspace || key::erases_last_character(p.read_key());
}

}  // namespace

std::string edit_answer_at_cursor(Platform& p, int shown_limit, std::size_t keep) {
    // `shown` is the display form of everything on the answer line; the answer is its
    // beginning, so the screen and the answer always agree.
    std::string shown;
    while (static_cast<int>(shown.size()) < shown_limit) {
        std::uint8_t k = p.read_key();
        if (k == key::extended || k == key::backspace) {
            if (is_erase_key(p, k)) erase_last_character(p.screen, shown);
            continue;
        }
        if (k == key::enter) break;
        // Other control keys (Ctrl-G, Escape, Tab ...) would ring, move or draw a glyph
        // the answer cannot hold; they are ignored.
        if (k < 32) continue;
        std::string converted =
            accent_to_display(std::string(1, shown.empty() ? ' ' : shown.back()) + static_cast<char>(k));
        if (!shown.empty() && converted.size() == 1) {
            // An accent marker: the letter shown before the cursor becomes accented.
            shown.back() = converted.front();
            p.screen.go_to(p.screen.cursor_column() - 1, p.screen.cursor_row());
            p.screen.write(static_cast<std::uint8_t>(shown.back()));
        } else {
            shown.push_back(static_cast<char>(k));
            p.screen.write(k);
        }
    }
    return accent_to_display(shown.substr(0, keep)).substr(0, keep);
}

std::string read_answer_line(Platform& p, int limit) {
    center_line(p, std::string(70, ' '), 17);
    p.screen.go_to(31, 17);
    return edit_answer_at_cursor(p, limit, answer_capacity);
}

bool ask_yes_no(Platform& p, std::string_view question, bool default_answer) {
    p.discard_keys();
    open_split_screen(p);
    center_line(p, question, 8);
    std::string answer = read_answer_line(p, 1);
    if (answer.empty()) return default_answer;
    return answer == "Y" || answer == "y";
}

}  // namespace qu
