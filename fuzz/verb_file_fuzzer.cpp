// SPDX-License-Identifier: GPL-3.0-or-later
// A verb data file read as the verb drills read it: block by block with read_verb_entry,
// and line by line with parse_data_line.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/files.h"
#include "verbs/verb_file.h"

using namespace qu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write_input("QCJFUZZ.DAT", fuzz::as_text(data, size));
    fuzz::FuzzPlatform run;
    try {
        auto blocks = TextFile::open(run.platform, "QCJFUZZ.DAT");
        fuzz::require(blocks.has_value(), "the file written can be opened");
        // Each read takes at least one line, so a file of n bytes ends within n + 1 reads.
        for (std::size_t reads = 0; !blocks->at_end(); ++reads) {
            fuzz::require(reads <= size, "read_verb_entry comes to the end of the file");
            VerbEntry verb;
            int level = 0;
            if (read_verb_entry(*blocks, verb, level) > 0)
                fuzz::require(level >= 1 && level <= 4, "a verb read has a level of 1 to 4");
        }
        auto lines = TextFile::open(run.platform, "QCJFUZZ.DAT");
        for (std::size_t reads = 0; !lines->at_end(); ++reads) {
            fuzz::require(reads <= size, "parse_data_line comes to the end of the file");
            DataLine line;
            const int count = parse_data_line(*lines, line);
            fuzz::require(count >= -1, "parse_data_line counts words or gives -1");
            for (const auto& word : line.words)
                fuzz::require(word.size() <= data_word_capacity, "a word keeps at most 35 characters");
            if (count > 0) header_level(line, count);
        }
    } catch (const ProgramEnd&) {
    }
    return 0;
}
