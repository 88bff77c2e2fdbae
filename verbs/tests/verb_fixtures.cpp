#include "verb_fixtures.h"

namespace qu::testing {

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
