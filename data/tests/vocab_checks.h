// Checks of vocabulary files: how each file is written and read, and what a drill asks
// when it draws its words from several files at once.
#pragma once

#include <string>
#include <vector>

#include "content_files.h"
#include "vocab/vocab_file.h"

namespace qu::content {

// A pair as written on its line.
struct WrittenPair {
    int line;
    std::string english;  // without its mark
    std::string spanish;  // without its mark, in accent notation
    char mark;            // the mark that gives the class ('-', '*', '/'), or 0
};

// The pairs of a file as written, in order. A line that is not one pair, a field the
// drills would cut or that holds a bracket, is added to `problems`.
std::vector<WrittenPair> written_pairs(const DataFolder& folder, const std::string& name,
                                       std::vector<std::string>& problems);

// The pairs the drills' reader takes from a file.
std::vector<VocabPair> read_pairs(const DataFolder& folder, const std::string& name);

// Problems of one file: one pair a line, every pair read as written, nouns with their
// article and the gender the noun drill will give them, answers a learner can type.
std::vector<std::string> vocab_file_problems(const DataFolder& folder, const std::string& name);

// Problems of files used together: an English or a Spanish text asked twice (the same
// pair again, or two answers to one question), and nouns the gender drill cannot ask
// fairly (a noun of common gender, a noun shown once for each gender).
std::vector<std::string> vocab_list_problems(const DataFolder& folder, const std::vector<std::string>& names);

}  // namespace qu::content
