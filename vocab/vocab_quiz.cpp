// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/vocab_quiz.h"

#include <algorithm>

#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "support/typed_outcome.h"
#include "vocab/type_in.h"

namespace qu {
namespace {

constexpr int choices = 4;
constexpr int feedback_row = 19;

// The common result of both formats, so that `vocab_quiz` handles quitting and scoring in one
// place.
enum class Answer { quit, right, wrong };

Answer ask_multiple_choice(Platform& p, const std::string& question, const std::vector<std::string>& alternatives,
                           int correct, const PassScore& score) {
    panel_menu(p, question, alternatives);
    show_score(p, typed_drill_score_row, score.left, score.right, score.wrong);
    std::string typed = read_answer_line(p, 1);
    if (is_quit_answer(typed)) return Answer::quit;
    // The text must be exactly the number: with the right answer in third place only "3" is right,
    // and an empty line that did not count as quitting is wrong.
    return typed == std::to_string(correct) ? Answer::right : Answer::wrong;
}

}  // namespace

// Mirror image of `answer_text`; the two must change together. Both return a reference into
// `word`, valid only while that word lives.
const std::string& question_text(const VocabWord& word, Direction direction) {
    return direction == Direction::english_words ? word.english : word.spanish;
}

const std::string& answer_text(const VocabWord& word, Direction direction) {
    return direction == Direction::english_words ? word.spanish : word.english;
}

// Sorts the usable words into two lists, tops up the first from the second if it is short, then
// draws from it without using an entry twice. With n = 4, two words of the same class and five
// others, two random draws from the others join and all four entries are used. With one and two,
// all three are used and the last slot keeps "***".
std::vector<std::string> build_alternatives(Random& random, int n, const WordTable& table, int asked,
                                            Direction direction) {
    std::vector<std::string> alternatives(static_cast<std::size_t>(n), no_alternative);
    const VocabWord& word = table.at(asked);
    std::vector<int> same_class, other_class;
    for (int position = 1; position <= table.count; ++position) {
        const VocabWord& other = table.at(position);
        // A word with the same English or the same Spanish could be a second correct answer, so it
        // is left out.
        if (position == asked || other.english == word.english || other.spanish == word.spanish) continue;
        (other.word_class == word.word_class ? same_class : other_class).push_back(position);
    }
    if (static_cast<int>(same_class.size()) < n) {
        if (static_cast<int>(other_class.size()) >= n) {
            // A word of another class may be drawn twice, and then shows twice.
            while (static_cast<int>(same_class.size()) < n)
                same_class.push_back(
                    other_class[static_cast<std::size_t>(random.below(static_cast<int>(other_class.size())))]);
        } else {
            same_class.insert(same_class.end(), other_class.begin(), other_class.end());
        }
    }
    const int candidates = static_cast<int>(same_class.size());
    const int filled = std::min(n, candidates);
    // Indexed by list entry, not by table position. `filled` is at most the number of entries, so
    // the redraw below always has an unused one to find.
    std::vector<bool> used(same_class.size(), false);
    for (int a = 0; a < filled; ++a) {
        int index = random.below(candidates);
        while (used[static_cast<std::size_t>(index)]) index = random.below(candidates);
        used[static_cast<std::size_t>(index)] = true;
        alternatives[static_cast<std::size_t>(a)] =
            answer_text(table.at(same_class[static_cast<std::size_t>(index)]), direction);
    }
    return alternatives;
}

void vocab_quiz(Platform& p, Random& random, ItemStatuses& status, const WordTable& table, TestFormat format,
                Direction direction) {
    PassScore score{.left = count_pending(table.count, status.positions())};
    random = Random::from_time_of_day(p.local_time());
    open_split_screen(p);
    show_score(p, typed_drill_score_row, score.left, 0, 0);
    const TypedFeedback feedback{.praise = "MUY BIEN!", .feedback_row = feedback_row, .prompt_row = 21};
    // The loop does not lower `score.left` itself; it relies on `show_typed_outcome` for that.
    while (score.left >= 1) {
        const int k = draw_pending(random, table.count, status.positions());
        const VocabWord& word = table.at(k);
        std::vector<std::string> alternatives;
        if (format == TestFormat::multiple_choice)
            alternatives = build_alternatives(random, choices, table, k, direction);
        const int c = random.between(1, choices);
        const std::string& answer = answer_text(word, direction);
        Answer result;
        if (format == TestFormat::multiple_choice) {
            // The right answer replaces whatever was drawn for its slot. `c` counts from 1 and the
            // vector from 0, so c = 3 writes index 2 and "3" is the answer to type.
            alternatives[static_cast<std::size_t>(c - 1)] = answer;
            result = ask_multiple_choice(p, question_text(word, direction), alternatives, c, score);
        } else {
            TypeInResult typed = ask_type_in(p, question_text(word, direction), answer, word);
            result = typed == TypeInResult::quit    ? Answer::quit
                     : typed == TypeInResult::right ? Answer::right
                                                    : Answer::wrong;
        }
        // Leaves before the status is written, which is what keeps this word pending.
        if (result == Answer::quit) break;
        status.at(k) = show_typed_outcome(p, feedback, result == Answer::right, answer, score);
    }
    p.screen.clear();
}

}  // namespace qu
