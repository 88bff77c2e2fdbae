// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown of the timed drills. The bar "0 * 1 * 2 ..." loses one character from its
// right end every quarter of a second; the program sleeps in the platform's wait until
// the next moment the drawn text changes (or a key comes), and draws only then.
#include "support/timed_key.h"

#include <algorithm>
#include <utility>

#include "console/accent.h"
#include "console/screen_kit.h"
#include "platform/text_screen.h"

namespace qu {
namespace {

constexpr int countdown_row = 17;

// Characters of the bar shown with `left` hundredths still to go (left > 0): a quarter
// second per character, rounded to the nearest quarter, plus the "0" that stays.
int bar_length_for(Centis left) { return static_cast<int>((4 * left + 50) / 100) + 1; }

// The latest time left (in hundredths) at which no more than `length` characters show.
Centis time_left_for(int length) { return 25 * static_cast<Centis>(length) - 13; }

struct Countdown {
    std::string bar;   // "0", then " *" and each whole second in two characters
    std::string line;  // the blank row the bar is written into, "  seconds left" at its end
    int column;

    std::string text(std::size_t bar_length) const {
        return splice_text(line, std::string_view(bar).substr(0, bar_length), 1);
    }
};

Countdown make_countdown(int answer_centis) {
    const int whole_seconds = std::max(0, (answer_centis + 50) / 100);  // 0.75 s counts as 1
    Countdown c;
    c.bar = "0";
    for (int i = 1; i <= whole_seconds; ++i) c.bar += " *" + right_aligned(i, 2);
    c.line = std::string(1 + 4 * whole_seconds, ' ') + "  seconds left";
    c.column = (max_screen_columns - static_cast<int>(c.line.size())) / 2;
    return c;
}

}  // namespace

bool is_pause_key(std::uint8_t key) { return key == 'p' || key == 'P' || key == ' '; }

std::uint8_t last_key_typed_ahead(Platform& p, std::uint8_t answer) {
    std::uint8_t key = answer;
    while (p.key_pressed()) key = p.read_key();
    return key;
}

void pause_until_key(Platform& p, int row) {
    center_line(p, "PRESS A KEY TO RESUME", row);
    p.read_key();
    clear_row(p, row);
    pause_seconds(p, 0.5);
}

std::string timed_feedback_opening(bool is_right, std::uint8_t key) {
    if (is_right) return std::string(1, cp::inverted_exclamation) + "Si'!   ";
    if (key == 0) return "Time's up!  Answer:   ";
    return std::string(1, cp::inverted_exclamation) + "No!    > ";
}

std::string splice_text(std::string_view base, std::string_view piece, int position) {
    const std::size_t before = static_cast<std::size_t>(std::max(position, 1) - 1);
    std::string result(base.substr(0, std::min(before, base.size())));
    result += piece;
    const std::size_t after = before + piece.size();
    if (after < base.size()) result += base.substr(after);
    return result;
}

std::uint8_t timed_key_answer(Platform& p, int answer_centis) {
    const Countdown countdown = make_countdown(answer_centis);
    const Centis deadline = p.now() + answer_centis;
    std::size_t bar_length = countdown.bar.size();
    std::string shown;  // the text on the row now; empty until the first picture
    bool in_time = true;
    for (;;) {
        // The clock first: a key that comes with the deadline is too late and stays
        // waiting for the caller.
        const Centis now = p.now();
        if (now >= deadline) {
            in_time = false;
            break;
        }
        if (p.key_pressed()) break;
        bar_length = std::min(bar_length, static_cast<std::size_t>(bar_length_for(deadline - now)));
        std::string text = countdown.text(bar_length);
        if (text != shown) {
            write_at(p, countdown.column, countdown_row, text);
            center_line(p, " ", countdown_row + 1);
            // The cursor waits just past the bar, next to the cell that vanishes next, so
            // the terminal is sent a short hop and a blank for each change.
            p.screen.go_to(countdown.column + static_cast<int>(bar_length), countdown_row);
            shown = std::move(text);
        }
        // Sleep until the first shorter bar that looks different (a blank dropped from
        // the bar leaves the row as it was), or to the deadline.
        Centis wake = deadline;
        for (std::size_t shorter = bar_length - 1; shorter >= 1; --shorter) {
            if (countdown.text(shorter) != shown) {
                wake = deadline - time_left_for(static_cast<int>(shorter));
                break;
            }
        }
        p.wait_for_key_until(wake);
    }
    const std::uint8_t key = in_time ? p.read_key() : 0;
    p.screen.go_to(countdown.column, countdown_row);
    return key;
}

}  // namespace qu
