// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/form_quiz.h"

#include "console/accent.h"
#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "formats/verb_names.h"
#include "support/typed_outcome.h"

namespace qu {
namespace {

// Runs the typed-form quiz over a question table. verb_form_quiz draws a pending question,
// ask_verb_form lays it out and reads the reply, and the outcome is stored in the same table
// entry, so the table itself carries the result back to the caller. Tense 0 gets a longer label on
// this screen; the other tenses use tense_names.
std::string tense_label(int tense) { return tense == 0 ? "presente de indicativo" : tense_names[tense]; }

}  // namespace

std::string ask_verb_form(Platform& p, const VerbQuestion& question) {
    center_line(p, "(" + tense_label(question.tense) + ")", 4);
    const std::string& person = person_labels[question.person];
    const std::string shown = person + "  << " + question.infinitive + " >>";
    center_line(p, shown, 6);
    // Repeats the centring of row 6 so that the answer row lines up with it: "Yo  << haber >>" has
    // 15 characters, which gives column 32, and typing begins at 35.
    const int column = (80 - static_cast<int>(shown.size())) / 2;
    clear_row(p, 10);
    // The answer starts right after the person, under the infinitive.
    write_at(p, column, 10, person + " ");
    return edit_answer_at_cursor(p, static_cast<int>(answer_capacity), answer_capacity);
}

void verb_form_quiz(Platform& p, Random& random, QuestionTable& table) {
    open_split_screen(p);
    PassScore score{.left = count_pending(table)};
    if (score.left > 0) show_score(p, typed_drill_score_row, score.left, 0, 0);
    const TypedFeedback feedback{
        .praise = std::string(1, cp::inverted_exclamation) + "Muy Bien!", .feedback_row = 17, .prompt_row = 20};
    // Apart from a quit, the pass ends when show_typed_outcome, which is handed the score, has
    // brought score.left down to 0.
    while (score.left >= 1) {
        VerbQuestion& question = draw_pending_question(random, table);
        const std::string answer = ask_verb_form(p, question);
        if (is_quit_answer(answer)) break;
        question.state = show_typed_outcome(p, feedback, answer == question.form, question.form, score);
    }
    p.screen.clear();
}

}  // namespace qu
