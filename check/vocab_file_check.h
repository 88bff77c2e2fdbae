// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary file read pair by pair with the drills' own reader, each fault named at
// its line, and the pairs and nouns the drills take from it.
#pragma once

#include <functional>
#include <string>

#include "check/findings.h"
#include "formats/vocab_file.h"
#include "platform/files.h"

namespace qu::check {

// The pairs QU_PALAB asks and the nouns QU_GENER asks of some files, as many as the
// drills read of each file.
struct VocabQuestions {
    int pairs = 0;
    int nouns = 0;
    VocabQuestions& operator+=(const VocabQuestions& other) {
        pairs += other.pairs;
        nouns += other.nouns;
        return *this;
    }
};

// Reads the file as the drills do, adding each fault to `findings`. `each_pair`, when
// given, sees every pair the drills take, with the fields as written.
using EachPair = std::function<void(const VocabPairRead&, const VocabPair&)>;
VocabQuestions check_vocab_file(TextFile& file, const std::string& name, Findings& findings,
                                const EachPair& each_pair = {});

}  // namespace qu::check
