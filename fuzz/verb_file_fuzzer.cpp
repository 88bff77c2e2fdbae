// SPDX-License-Identifier: GPL-3.0-or-later
// A verb data file read as the verb drills read it, block by block with read_verb_entry,
// and again as qu_check reads it, with the block's lines reported: both must store the
// same verbs. Then line by line with parse_data_line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "formats/verb_file.h"
#include "fuzz/fuzz_input.h"
#include "platform/files.h"

using namespace qu;

namespace {

struct Block {
    int result = 0;
    int level = 0;
    VerbEntry verb;
    bool operator==(const Block& other) const {
        return result == other.result &&
               (result <= 0 ||
                (level == other.level && verb.infinitive == other.verb.infinitive && verb.forms == other.verb.forms));
    }
};

std::vector<Block> read_blocks(Platform& platform, std::size_t size, bool reported) {
    auto file = TextFile::open(platform, "QCJFUZZ.DAT");
    fuzz::require(file.has_value(), "the file written can be opened");
    std::vector<Block> blocks;
    int last_line = 0;
    // Each read takes at least one line, so a file of n bytes ends within n + 1 reads.
    while (!file->at_end()) {
        fuzz::require(blocks.size() <= size, "read_verb_entry comes to the end of the file");
        Block block;
        VerbBlockRead read;
        block.result = read_verb_entry(*file, block.verb, block.level, reported ? &read : nullptr);
        if (block.result > 0) fuzz::require(block.level >= 1 && block.level <= 4, "a verb read has a level of 1 to 4");
        if (reported && read.header.line > 0) {
            fuzz::require(read.header.line > last_line, "each block starts on a later line");
            last_line = read.header.line;
            fuzz::require(read.tense_lines <= tense_count, "a block reads at most six tense lines");
            if (block.result > 0) fuzz::require(read.has_header(), "a verb stored has its header");
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::write_input("QCJFUZZ.DAT", fuzz::as_text(data, size));
    fuzz::FuzzPlatform run;
    try {
        fuzz::require(read_blocks(run.platform, size, false) == read_blocks(run.platform, size, true),
                      "the checker's read stores what the drills' read stores");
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
    } catch (const ProgramEnd&) {}
    return 0;
}
