// Small verb data files for the tests. Every form of a generated verb names its verb,
// tense and person ("ganar_35" is ganar's futuro for ellos), so a test can tell from a
// form what the right answer is.
#pragma once

#include <string>

namespace qu::testing {

std::string generated_form(const std::string& infinitive, int tense, int person);

// A complete block of seven lines and an empty line after it.
std::string verb_block(const std::string& infinitive, int level);

// `count` blocks of the given level, infinitives `stem` followed by 1, 2, 3 ...
std::string verb_blocks(const std::string& stem, int count, int level);

}  // namespace qu::testing
