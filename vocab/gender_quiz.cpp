// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/gender_quiz.h"

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_kit.h"
#include "formats/noun_gender.h"
#include "support/timed_key.h"
#include "support/timed_pass.h"

namespace qu {
namespace {

// Runs one timed pass that asks for the gender of nouns. The pending positions are collected
// first, then run_timed_pass drives the pass through three callbacks: one for the start, one that
// draws and shows a noun, one that judges the key. The last two share the current noun and its
// gender, so a noun must be shown before a key is judged. Results go straight into the caller's
// statuses.
constexpr int message_row = 14;

void show_introduction(Platform& p) {
    p.screen.clear();
    draw_screen_frame(p);
    center_line(p, "Possible responses (or q to quit):", 3);
    center_line(p, "f - femenino             m - masculino", 5);
    center_line(p, "PRESS A KEY TO BEGIN", 12);
    center_line(p, " ", 14);
    p.read_key();
    // Drops what is left of the starting key or typed after it, so that it cannot answer the first
    // noun.
    p.discard_keys();
}

// The verdict names the gender found for the noun, not the one its article suggests: "el agua es
// femenino".
std::string feedback(std::uint8_t key, const NounGender& expected, const std::string& spanish) {
    return timed_feedback_opening(key == static_cast<std::uint8_t>(expected.gender), key) + spanish +
           (expected.gender == feminine ? " es femenino" : " es masculino");
}

}  // namespace

void noun_gender_quiz(Platform& p, Random& random, ItemStatuses& status, const WordTable& table, int answer_centis) {
    // Holds table positions. With six words and the third already right it is 1, 2, 4, 5, 6, so
    // pending_at(3) gives 4.
    std::vector<int> pending;
    for (int k = 1; k <= table.count; ++k)
        if (status.at(k) == ItemStatus::pending) pending.push_back(k);
    const int n = static_cast<int>(pending.size());
    auto pending_at = [&](int r) { return pending[static_cast<std::size_t>(r - 1)]; };
    int k = 0;  // the noun shown, and its gender and article-less form
    NounGender expected;
    run_timed_pass(p,
                   {
                       .pending = n,
                       .answer_centis = answer_centis,
                       .feedback_row = message_row,
                       .resume_row = 16,
                       .show_start =
                           [&] {
                               show_introduction(p);
                               // Assigns through the reference, so the draws below and the caller
                               // both go on with the new seed.
                               random = Random::from_time_of_day(p.local_time());
                           },
                       .show_next =
                           [&] {
                               // The list keeps its length during the pass; answered nouns are
                               // passed over because their status is no longer pending.
                               k = pending_at(draw_pending(random, n, [&](int r) { return status.at(pending_at(r)); }));
                               expected = noun_gender(table.at(k).spanish);
                               center_line(p, "Which gender (m/f) is:", 8);
                               center_line(p, expected.noun, 12);
                           },
                       .answer =
                           [&](std::uint8_t key) {
                               // The gender's value is the code of its key, so any other key that
                               // gets here counts as wrong.
                               const bool is_right = key == static_cast<std::uint8_t>(expected.gender);
                               status.at(k) = is_right ? ItemStatus::right : ItemStatus::wrong;
                               return TimedAnswer{is_right, feedback(key, expected, table.at(k).spanish)};
                           },
                   });
}

}  // namespace qu
