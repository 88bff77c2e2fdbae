// A pair of a vocabulary data file as the drills use it.
#pragma once

#include <cstdint>
#include <string>

namespace qu {

// The class a pair's mark gives it: '-' noun, '*' verb; '/' and no mark give unmarked.
// None of the marks gives adjective; the code exists for its label.
enum class WordClass : std::uint8_t { noun = 0, adjective = 1, verb = 2, unmarked = 3 };

struct VocabWord {
    std::string english;  // as written in the file
    std::string spanish;  // display form
    WordClass word_class = WordClass::unmarked;
    std::string title;  // the title of the data file the word came from
};

}  // namespace qu
