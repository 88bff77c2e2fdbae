// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of QU_PALAB's translation drill over the pending words of a test, as multiple
// choice among four numbered answers or typed in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/vocab_word.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "vocab/word_statuses.h"

namespace qu {

enum class TestFormat : std::uint8_t { type_in = 0, multiple_choice = 1 };
// english_words: the English is asked and the Spanish expected; spanish_words the reverse.
enum class Direction : std::uint8_t { english_words = 0, spanish_words = 1 };

const std::string& question_text(const VocabWord& word, Direction direction);
const std::string& answer_text(const VocabWord& word, Direction direction);

// Shown where no wrong answer could be found.
inline const std::string no_alternative = "***";

// `n` wrong answers for the word at table position `asked`, drawn from the other words
// of the table that share neither its English nor its Spanish, those of its own class
// first; "***" where none is left.
std::vector<std::string> build_alternatives(Random& random, int n, const WordTable& table, int asked,
                                            Direction direction);

// Asks every pending word once in random order and sets it right or wrong; a quit
// leaves the current word and those not yet asked pending. Reseeds `random`.
void vocab_quiz(Platform& p, Random& random, ItemStatuses& status, const WordTable& table, TestFormat format,
                Direction direction);

}  // namespace qu
