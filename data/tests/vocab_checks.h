// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of vocabulary files: how each file is written and read, and what a drill asks
// when it draws its words from several files at once.
#pragma once

#include <string>
#include <vector>

#include "content_files.h"
#include "formats/vocab_file.h"

namespace qu::content {

// The pairs the drills' reader takes from a file.
std::vector<VocabPair> read_pairs(const DataFolder& folder, const std::string& name);

// A pair the reader took, with the line its English stands on.
struct PairAt {
    int line;
    VocabPair pair;
};
std::vector<PairAt> read_pairs_at(const DataFolder& folder, const std::string& name);

// Problems of one file: the checker's findings (one pair a line, fields that fit, nouns
// with their article and the gender the noun drill gives them, answers a learner can
// type), plain CR LF text, no brackets to type, English verbs with "to", and the
// feminine of an adjective taught beside it.
std::vector<std::string> vocab_file_problems(const DataFolder& folder, const std::string& name);

// Problems of files used together: an English or a Spanish text asked twice (the same
// pair again, or two answers to one question), and nouns the gender drill cannot ask
// fairly (a noun of common gender, a noun shown once for each gender).
std::vector<std::string> vocab_list_problems(const DataFolder& folder, const std::vector<std::string>& names);

}  // namespace qu::content
