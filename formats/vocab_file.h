// SPDX-License-Identifier: GPL-3.0-or-later
// Reading vocabulary data files: fields separated by commas and line ends (a run of
// several separates like one), taken two at a time as English and Spanish. A field may
// open with a mark that gives the pair its class; a mark on the Spanish field wins.
#pragma once

#include <optional>
#include <string>

#include "formats/vocab_word.h"
#include "platform/files.h"

namespace qu {

// A field keeps at most this many characters (its mark not counted); the rest is dropped.
constexpr std::size_t vocab_field_capacity = 35;

// The most words a vocabulary drill's pool takes in: QU_GENER's 500 nouns, and for
// QU_PALAB what the pool's count can hold. Reading a file stops when the pool is full, so
// a list of any size costs no more memory than these words.
constexpr int gender_pool_limit = 500;
constexpr int vocab_pool_limit = 32767;

// One pair as written: marks taken off, the Spanish field not yet in display form (the
// noun drill looks at its article as written).
struct VocabPair {
    std::string english;
    std::string spanish;
    WordClass word_class = WordClass::unmarked;
};

// One field as read_vocab_pair found it in the file.
struct VocabFieldRead {
    int line = 0;            // the line it stands on, from 1; 0 when the file ended first
    char mark = 0;           // '-', '*' or '/' when the field opened with one
    std::size_t length = 0;  // its characters in the file, the mark not counted
    std::string text;        // as written, the mark taken off; at most the first 255 kept
};

// What one read_vocab_pair did, for those who check a file.
struct VocabPairRead {
    VocabFieldRead english;
    VocabFieldRead spanish;
};

// Reads the next two fields. Nothing when either of them is empty (a field that was only
// a mark, or the lone last field of the file): such a pair is passed over. `read`, when
// given, receives both fields as written and where they stood.
std::optional<VocabPair> read_vocab_pair(TextFile& file, VocabPairRead* read = nullptr);

// The word a pair makes, with its Spanish in display form.
VocabWord make_vocab_word(VocabPair pair, const std::string& title);

}  // namespace qu
