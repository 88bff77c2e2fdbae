#include "vocab/gender_quiz.h"

#include <cstdint>
#include <string>
#include <vector>

#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/screen_kit.h"
#include "support/timed_key.h"
#include "vocab/noun_gender.h"

namespace qu {
namespace {

constexpr int message_row = 14;

void show_introduction(Platform& p) {
    p.screen.clear();
    draw_screen_frame(p);
    center_line(p, "Possible responses (or q to quit):", 3);
    center_line(p, "f - femenino             m - masculino", 5);
    center_line(p, "PRESS A KEY TO BEGIN", 12);
    center_line(p, " ", 14);
    p.read_key();
    p.discard_keys();
}

std::string feedback(std::uint8_t key, const NounGender& expected, const std::string& spanish) {
    return timed_feedback_opening(key == static_cast<std::uint8_t>(expected.gender), key) + spanish +
           (expected.gender == feminine ? " es femenino" : " es masculino");
}

}  // namespace

void noun_gender_quiz(Platform& p, Random& random, ItemStatuses& status, const WordTable& table, int answer_centis) {
    std::vector<int> pending;
    for (int k = 1; k <= table.count; ++k)
        if (status.at(k) == ItemStatus::pending) pending.push_back(k);
    const int n = static_cast<int>(pending.size());
    if (n > 0) {
        show_introduction(p);
        random = Random::from_time_of_day(p.local_time());
        draw_screen_frame(p);
        show_score(p, timed_drill_score_row, n, 0, 0);
    }
    int right = 0, wrong = 0;
    for (int i = n; i >= 1; --i) {
        int r = random.between(1, n);
        while (status.at(pending[static_cast<std::size_t>(r - 1)]) != ItemStatus::pending) r = r == n ? 1 : r + 1;
        const int k = pending[static_cast<std::size_t>(r - 1)];
        const std::string& spanish = table.at(k).spanish;
        const NounGender expected = noun_gender(spanish);
        center_line(p, "Which gender (m/f) is:", 8);
        center_line(p, expected.noun, 12);
        // Keys typed during the last feedback or pause must not answer this noun.
        p.discard_keys();
        const std::uint8_t key = timed_key_answer(p, answer_centis);
        if (is_quit_key(static_cast<char>(key))) {
            p.screen.clear();
            return;
        }
        if (key == static_cast<std::uint8_t>(expected.gender)) {
            status.at(k) = ItemStatus::right;
            ++right;
        } else {
            status.at(k) = ItemStatus::wrong;
            ++wrong;
        }
        const std::string message = feedback(key, expected, spanish);
        center_line(p, message, message_row);
        show_score(p, timed_drill_score_row, i - 1, right, wrong);
        pause_seconds(p, 1.0);
        if (is_pause_key(last_key_typed_ahead(p, key))) pause_until_key(p, 16);
        center_line(p, std::string(message.size() + 1, ' '), message_row);
    }
    center_line(p, "\a", 23);
    pause_seconds(p, 2.0);
    p.screen.clear();
}

}  // namespace qu
