#include "verbs/form_quiz.h"

#include "console/accent.h"
#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "formats/verb_names.h"

namespace qu {
namespace {

std::string tense_label(int tense) { return tense == 0 ? "presente de indicativo" : tense_names[tense]; }

}  // namespace

std::string ask_verb_form(Platform& p, const VerbQuestion& question) {
    center_line(p, "(" + tense_label(question.tense) + ")", 4);
    const std::string& person = person_labels[question.person];
    const std::string shown = person + "  << " + question.infinitive + " >>";
    center_line(p, shown, 6);
    const int column = (80 - static_cast<int>(shown.size())) / 2;
    clear_row(p, 10);
    // The answer starts right after the person, under the infinitive.
    write_at(p, column, 10, person + " ");
    return edit_answer_at_cursor(p, static_cast<int>(answer_capacity), answer_capacity);
}

void verb_form_quiz(Platform& p, Random& random, QuestionTable& table) {
    open_split_screen(p);
    const int pending = count_pending(table);
    int right = 0;
    int wrong = 0;
    if (pending > 0) show_score(p, typed_drill_score_row, pending, 0, 0);
    for (int left = pending; left >= 1; --left) {
        VerbQuestion& question = draw_pending_question(random, table);
        const std::string answer = ask_verb_form(p, question);
        if (is_quit_answer(answer)) break;
        if (answer == question.form) {
            ++right;
            center_line(p, std::string(1, cp::inverted_exclamation) + "Muy Bien!", 17);
            question.state = QuestionState::right;
        } else {
            ++wrong;
            center_line(p, " No. Correct answer: " + question.form, 17);
            question.state = QuestionState::wrong;
        }
        show_score(p, typed_drill_score_row, left - 1, right, wrong);
        if (left - 1 == 0) p.screen.write(7);
        center_line(p, " PRESS RETURN TO CONTINUE ", 20);
        p.read_line();
        clear_rows_from(p, 17);
    }
    p.screen.clear();
}

}  // namespace qu
