// SPDX-License-Identifier: GPL-3.0-or-later
// Small word tables for the quiz tests.
#pragma once

#include <string>
#include <vector>

#include "formats/vocab_word.h"
#include "platform/cp437.h"
#include "testing/program_run.h"
#include "vocab/gender_quiz.h"
#include "vocab/vocab_quiz.h"

namespace qu::testing {

struct WordRow {
    std::string english;
    std::string spanish;  // display form
    WordClass word_class = WordClass::unmarked;
};

inline WordTable table_of(const std::vector<WordRow>& rows, const std::string& title = "Test words") {
    WordTable table;
    for (const auto& r : rows) table.at(++table.count) = VocabWord{r.english, r.spanish, r.word_class, title};
    return table;
}

// A text as center_line puts it, seen from column 2 (inside the frame), trailing blanks
// dropped, as UTF-8 like the rows the tests read; `text` is code page 437.
inline std::string centred(const std::string& text) {
    std::string shown = std::string(static_cast<std::size_t>((80 - static_cast<int>(text.size())) / 2 - 2), ' ') + text;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return cp437_to_utf8(shown);
}

inline ItemStatuses all_pending() {
    ItemStatuses status;
    status.states.fill(ItemStatus::pending);
    return status;
}

// One pass of a quiz over a small table on the virtual platform, every word pending: the
// test scripts `run.backend`, then calls the pass and looks at `status` and the screen.
struct QuizPass {
    explicit QuizPass(const std::vector<WordRow>& rows, const std::string& title = "Test words",
                      LocalTime start = wednesday_morning())
        : table(table_of(rows, title)), run(start) {}

    WordTable table;
    ItemStatuses status = all_pending();
    VirtualRun run;
    Random random;

    void translate(TestFormat format, Direction direction) {
        run.call([&](Platform& p) { vocab_quiz(p, random, status, table, format, direction); });
    }
    void ask_genders(int answer_centis) {
        run.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, answer_centis); });
    }
};

}  // namespace qu::testing
