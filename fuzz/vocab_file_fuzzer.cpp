// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary data file read pair by pair as the vocabulary drills read it, each pair
// made into a word as the drills make it.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/files.h"
#include "vocab/noun_gender.h"
#include "vocab/vocab_file.h"

using namespace qu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write_input("VOCFUZZ.DAT", fuzz::as_text(data, size));
    fuzz::FuzzPlatform run;
    try {
        auto file = TextFile::open(run.platform, "VOCFUZZ.DAT");
        fuzz::require(file.has_value(), "the file written can be opened");
        for (std::size_t reads = 0; !file->at_end(); ++reads) {
            fuzz::require(reads <= size, "read_vocab_pair comes to the end of the file");
            auto pair = read_vocab_pair(*file);
            if (!pair) continue;
            fuzz::require(!pair->english.empty() && !pair->spanish.empty(), "a pair read has both fields");
            fuzz::require(pair->english.size() <= vocab_field_capacity && pair->spanish.size() <= vocab_field_capacity,
                          "a field keeps at most 35 characters");
            const VocabWord word = make_vocab_word(*pair, "Fuzz");
            if (word.word_class == WordClass::noun) noun_gender(word.spanish);
        }
    } catch (const ProgramEnd&) {
    }
    return 0;
}
