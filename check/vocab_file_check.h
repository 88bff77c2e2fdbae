// A vocabulary file read line by line, each line's fields taken as the drills' reader
// takes them, each fault named at its line; and the pairs the reader itself takes.
#pragma once

#include <string>

#include "check/findings.h"
#include "platform/files.h"

namespace qu::check {

// The pairs QU_PALAB asks and the nouns QU_GENER asks of some files.
struct VocabQuestions {
    int pairs = 0;
    int nouns = 0;
    VocabQuestions& operator+=(const VocabQuestions& other) {
        pairs += other.pairs;
        nouns += other.nouns;
        return *this;
    }
};

// `lines` and `pairs` are the same file opened twice: one read by line for the faults,
// one by the drills' pair reader for the count.
VocabQuestions check_vocab_file(TextFile& lines, TextFile& pairs, const std::string& name, Findings& findings);

}  // namespace qu::check
