// Reading vocabulary data files: fields separated by commas and line ends (a run of
// several separates like one), taken two at a time as English and Spanish. A field may
// open with a mark that gives the pair its class; a mark on the Spanish field wins.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "vocab/vocab_word.h"

namespace qu {

// A field keeps at most this many characters (its mark not counted); the rest is dropped.
constexpr std::size_t vocab_field_capacity = 35;

// One pair as written: marks taken off, the Spanish field not yet in display form (the
// noun drill looks at its article as written).
struct VocabPair {
    std::string english;
    std::string spanish;
    WordClass word_class = WordClass::unmarked;
};

// Reads the next two fields. Nothing when either of them is empty (a field that was only
// a mark, or the lone last field of the file): such a pair is passed over.
std::optional<VocabPair> read_vocab_pair(TextFile& file);

// The word a pair makes, with its Spanish in display form.
VocabWord make_vocab_word(VocabPair pair, const std::string& title);

}  // namespace qu
