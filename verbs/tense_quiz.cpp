#include "verbs/tense_quiz.h"

#include <cstdint>

#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/screen_kit.h"
#include "support/timed_key.h"
#include "verbs/verb_names.h"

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

std::string feedback(const VerbQuestion& question, std::uint8_t key, bool is_right) {
    return timed_feedback_opening(is_right, key) + question.form + " es " + tense_names[question.tense];
}

}  // namespace

char tense_answer_key(int tense) {
    static constexpr char keys[tense_count] = {'7', '1', '4', '0', '#', '#'};
    return keys[tense];
}

std::string responses_line(const TenseSet& tenses) {
    std::string line;
    if (tenses.has(1)) line += "1-" + tense_names[1];
    if (tenses.has(2)) line += "     4-" + tense_names[2];
    if (tenses.has(0)) line += "     7-" + tense_names[0];
    if (tenses.has(3)) line += "     0-" + tense_names[3];
    return line;
}

void tense_quiz(Platform& p, Random& random, QuestionTable& table, const TenseSet& tenses,
                int answer_centis) {
    const std::string responses = responses_line(tenses);
    const int pending = count_pending(table);
    int right = 0;
    int wrong = 0;
    if (pending > 0) {
        show_start_screen(p, responses);
        draw_screen_frame(p);
        show_score(p, timed_drill_score_row, pending, 0, 0);
    }
    for (int left = pending; left >= 1; --left) {
        VerbQuestion& question = draw_pending_question(random, table);
        center_line(p, "Which tense is:", 6);
        center_line(p, question.form, 10);
        center_line(p, responses, 23);
        // Keys typed ahead (during the feedback, after a pause, an arrow's scan code)
        // must not answer this question.
        p.discard_keys();
        std::uint8_t key = timed_key_answer(p, answer_centis);
        if (is_quit_key(static_cast<char>(key))) {
            p.screen.clear();
            return;
        }
        const bool is_right = key == static_cast<std::uint8_t>(tense_answer_key(question.tense));
        if (is_right) {
            question.state = QuestionState::right;
            ++right;
        } else {
            question.state = QuestionState::wrong;
            ++wrong;
        }
        const std::string message = feedback(question, key, is_right);
        center_line(p, message, 12);
        show_score(p, timed_drill_score_row, left - 1, right, wrong);
        pause_seconds(p, 1.0);
        if (is_pause_key(last_key_typed_ahead(p, key))) pause_until_key(p, 14);
        center_line(p, std::string(message.size() + 1, ' '), 12);
    }
    center_line(p, "\a", 23);
    pause_seconds(p, 2.0);
    p.screen.clear();
}

}  // namespace qu
