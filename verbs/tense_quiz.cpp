// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/tense_quiz.h"

#include <cstdint>

#include "console/screen_kit.h"
#include "formats/verb_names.h"
#include "support/timed_key.h"
#include "support/timed_pass.h"

namespace qu {
namespace {

// The start screen; any key begins, and keys typed with it are dropped.
void show_start_screen(Platform& p, const std::string& responses) {
    draw_screen_frame(p);
    center_line(p, "Possible responses (q to quit):", 3);
    center_line(p, responses, 5);
    center_line(p, "PRESS A KEY TO BEGIN", 12);
    center_line(p, " ", 14);
    p.read_key();
    p.discard_keys();
}

// Gives the opening followed by, for example, "hablaba es imperfecto". The key goes along with
// is_right because a late answer has a different opening from a wrong one.
std::string feedback(const VerbQuestion& question, std::uint8_t key, bool is_right) {
    return timed_feedback_opening(is_right, key) + question.form + " es " + tense_names[question.tense];
}

}  // namespace

char tense_answer_key(int tense) {
    // Indexed by tense number without a range check, so the caller must pass 0 to tense_count - 1.
    static constexpr char keys[tense_count] = {'7', '1', '4', '0', '#', '#'};
    return keys[tense];
}

// Tests the tenses in the order 1, 2, 0, 3, so the keys read 1, 4, 7, 0. The digits are written
// out here and must agree with tense_answer_key. The separating blanks belong to the later items,
// so a line without tense 1 starts with five blanks.
std::string responses_line(const TenseSet& tenses) {
    std::string line;
    if (tenses.has(1)) line += "1-" + tense_names[1];
    if (tenses.has(2)) line += "     4-" + tense_names[2];
    if (tenses.has(0)) line += "     7-" + tense_names[0];
    if (tenses.has(3)) line += "     0-" + tense_names[3];
    return line;
}

void tense_quiz(Platform& p, Random& random, QuestionTable& table, const TenseSet& tenses, int answer_centis) {
    const std::string responses = responses_line(tenses);
    // Shared by two callbacks: show_next sets it and answer reads it, so a question must have been
    // shown before an answer is judged.
    VerbQuestion* question = nullptr;
    run_timed_pass(p, {
                          .pending = count_pending(table),
                          .answer_centis = answer_centis,
                          .feedback_row = 12,
                          .resume_row = 14,
                          .show_start = [&] { show_start_screen(p, responses); },
                          .show_next =
                              [&] {
                                  // Points into the table, so that answer can change the state in
                                  // place; the table must not grow or shrink during the pass.
                                  question = &draw_pending_question(random, table);
                                  center_line(p, "Which tense is:", 6);
                                  center_line(p, question->form, 10);
                                  center_line(p, responses, 23);
                              },
                          .answer =
                              [&](std::uint8_t key) {
                                  const bool is_right =
                                      key == static_cast<std::uint8_t>(tense_answer_key(question->tense));
                                  // A question that ran out of time comes through here too; its
                                  // key matches no tense, so it is stored as wrong.
                                  question->state = is_right ? ItemStatus::right : ItemStatus::wrong;
                                  return TimedAnswer{is_right, feedback(*question, key, is_right)};
                              },
                      });
}

}  // namespace qu
