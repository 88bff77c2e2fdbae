// SPDX-License-Identifier: GPL-3.0-or-later
// Small verb data files for the tests, and reading the screens they lead to. Every form of a generated verb names its verb,
// tense and person ("ganar_35" is ganar's futuro for ellos), so a test can tell from a
// form what the right answer is.
#pragma once

#include <string>

#include "platform/text_screen.h"

namespace qu::testing {

// The text inside the frame on `row_number` (columns 2-79), without the blanks around it.
std::string framed_text(const TextScreen& screen, int row_number);

std::string generated_form(const std::string& infinitive, int tense, int person);

// A complete block of seven lines and an empty line after it.
std::string verb_block(const std::string& infinitive, int level);

// `count` blocks of the given level, infinitives `stem` followed by 1, 2, 3 ...
std::string verb_blocks(const std::string& stem, int count, int level);

}  // namespace qu::testing
