// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary data file read pair by pair as the vocabulary drills read it, each pair
// made into a word as the drills make it, and again as qu_check reads it, with the fields
// reported: both must give the same pairs.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/noun_gender.h"
#include "formats/vocab_file.h"
#include "fuzz/fuzz_input.h"
#include "platform/files.h"

using namespace qu;

namespace {

// Reads one data file twice, without and with the fields' lines reported, and requires equal
// results. read_pairs keeps one entry for each call of read_vocab_pair, and same compares the two
// lists position by position. Each pass opens the file for itself, so the passes share no reading
// position.
std::vector<std::optional<VocabPair>> read_pairs(Platform& platform, std::size_t size, bool reported) {
    auto file = TextFile::open(platform, "VOCFUZZ.DAT");
    fuzz::require(file.has_value(), "the file written can be opened");
    std::vector<std::optional<VocabPair>> pairs;
    int last_line = 0;
    while (!file->at_end()) {
        // Stops a reader that takes nothing from the file. The limit leaves size + 1 reads, so a
        // file of 3 bytes may take four.
        fuzz::require(pairs.size() <= size, "read_vocab_pair comes to the end of the file");
        VocabPairRead read;
        auto pair = read_vocab_pair(*file, reported ? &read : nullptr);
        // A line number of 0 counts as no field reported, and the order checks are skipped.
        if (reported && read.english.line > 0) {
            fuzz::require(read.english.line >= last_line, "fields come in the order of their lines");
            fuzz::require(read.spanish.line == 0 || read.spanish.line >= read.english.line,
                          "the Spanish stands after the English");
            last_line = read.spanish.line > 0 ? read.spanish.line : read.english.line;
        }
        if (pair) {
            fuzz::require(!pair->english.empty() && !pair->spanish.empty(), "a pair read has both fields");
            fuzz::require(pair->english.size() <= vocab_field_capacity && pair->spanish.size() <= vocab_field_capacity,
                          "a field keeps at most 35 characters");
            // The word and its gender are not compared with anything; the calls only have to get
            // through whatever a pair can hold.
            const VocabWord word = make_vocab_word(*pair, "Fuzz");
            if (word.word_class == WordClass::noun) noun_gender(word.spanish);
        }
        // Failed reads are kept as empty entries, so the two passes must also agree on where a
        // pair could not be read.
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

bool same(const std::vector<std::optional<VocabPair>>& a, const std::vector<std::optional<VocabPair>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].has_value() != b[i].has_value()) return false;
        // Both entries are known to be full or empty together by now, so testing a[i] also covers
        // the use of b[i].
        if (a[i] &&
            (a[i]->english != b[i]->english || a[i]->spanish != b[i]->spanish || a[i]->word_class != b[i]->word_class))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write_input("VOCFUZZ.DAT", fuzz::as_text(data, size));
    fuzz::FuzzPlatform run;
    try {
        // C++ does not fix which argument is evaluated first, so neither pass may depend on the
        // other having run.
        fuzz::require(same(read_pairs(run.platform, size, false), read_pairs(run.platform, size, true)),
                      "the checker's read gives the drills' pairs");
    } catch (const ProgramEnd&) {}
    return 0;
}
