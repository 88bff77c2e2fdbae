// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_fixtures.h"

#include <algorithm>

#include "testing/program_run.h"

namespace qu::testing {

// Builds verb data files as strings and reads back rows of the screen. The blocks are put together
// from generated_form, so a test can work out the form it expects with the same function.
std::string framed_text(const TextScreen& screen, int row_number) {
    std::string text = row(screen, row_number, 2, 79);
    // On a blank row the search gives npos; the minimum turns that into the text's size, so the
    // result is empty.
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

std::string generated_form(const std::string& infinitive, int tense, int person) {
    return infinitive + "_" + std::to_string(tense) + std::to_string(person);
}

std::string verb_block(const std::string& infinitive, int level) {
    std::string block = infinitive + ", to test, L" + std::to_string(level) + "\r\n";
    for (int tense = 0; tense < 6; ++tense) {
        for (int person = 0; person < 6; ++person)
            block += (person > 0 ? ", " : "") + generated_form(infinitive, tense, person);
        block += "\r\n";
    }
    return block + "\r\n";
}

std::string verb_blocks(const std::string& stem, int count, int level) {
    std::string blocks;
    for (int i = 1; i <= count; ++i) blocks += verb_block(stem + std::to_string(i), level);
    return blocks;
}

}  // namespace qu::testing
