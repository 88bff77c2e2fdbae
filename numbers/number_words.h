// SPDX-License-Identifier: GPL-3.0-or-later
// The Spanish words for the numbers 0 to 99, in display form: what the numbers drill
// asks about and compares answers with.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace qu {

// Every entry fits the answer line, which holds 20 characters.
constexpr std::size_t number_answer_capacity = 20;

// Entry n holds the word or words for n. There is no word for 100.
using NumberWords = std::array<std::string, 100>;

NumberWords build_number_words();

}  // namespace qu
