// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of a vocabulary data file as the drills use it, and the table of one test's words.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qu {

// The class a pair's mark gives it: '-' noun, '/' adjective, '*' verb; no mark unmarked.
enum class WordClass : std::uint8_t { noun = 0, adjective = 1, verb = 2, unmarked = 3 };

struct VocabWord {
    std::string english;  // as written in the file
    std::string spanish;  // display form
    WordClass word_class = WordClass::unmarked;
    std::string title;  // the title of the data file the word came from
};

// A test asks at most this many words (the longest test length offered).
constexpr int word_table_capacity = 100;

// The words of one test; positions 1 to count are filled.
struct WordTable {
    std::array<VocabWord, word_table_capacity> words;
    int count = 0;
    VocabWord& at(int position) { return words[position - 1]; }
    const VocabWord& at(int position) const { return words[position - 1]; }
};

}  // namespace qu
