// SPDX-License-Identifier: GPL-3.0-or-later
// Reading verb data files. A verb is a block of seven lines: a header line (infinitive
// first, level marker such as L3 last) and six tense lines of comma-separated forms in
// accent notation, each line optionally opened by a label in brackets. Lines without
// words may stand between blocks.
#pragma once

#include <array>
#include <string>

#include "formats/verb_entry.h"
#include "platform/files.h"

namespace qu {

// A word of a data line keeps at most this many characters; the rest is dropped.
constexpr std::size_t data_word_capacity = 35;
// Words of a line beyond this many are counted but not kept.
constexpr std::size_t max_kept_words = 12;

using DataLineWords = std::array<std::string, max_kept_words>;

// The words of one data line, in display form, and where the line stood.
struct DataLine {
    DataLineWords words;     // the first 12; those beyond the count are empty
    std::string last_word;   // the line's last word, also when it lies beyond the 12 kept
    int line = 0;            // its number in the file, from 1; 0 when nothing was read
    std::size_t length = 0;  // its length in the file; only the first 255 are read
    std::string cut_word;    // the first word longer than 35 characters, as kept
};

// The level a header line gives: the second character of its last word ("L3" gives 3);
// a header of one word, or any other character, gives level 1. `count` is the number of
// words the line holds.
int header_level(const DataLine& header, int count);

// Reads one line and splits it into words at commas; blanks and tabs before a word are
// dropped (and make no word at the end of the line), a leading "(label)" is skipped.
// Returns the number of words, also those not kept, or -1 when the file was at its end
// or the line is empty.
int parse_data_line(TextFile& file, DataLine& line);

// Reads one tense line into `forms`: six words give the six persons; five, or more than
// six, give yo, tú, él, nosotros and (from the fifth word) ellos, without vosotros; fewer
// than five leave the whole tense empty. Returns what parse_data_line returned; `line`,
// when given, receives the line as parse_data_line read it.
int read_tense_row(TextFile& file, TenseForms& forms, DataLine* line = nullptr);

// What one read_verb_entry did, line by line, for those who check a file.
struct VerbBlockRead {
    int passed_over = 0;  // lines without words before the header
    DataLine header;      // the header, or the empty line or end that came instead
    int header_words = -1;
    // The tense lines read, in order; the last of them ended the block when it gave 0
    // words or less (an empty line, a line without words, the end of the file).
    int tense_lines = 0;
    std::array<DataLine, tense_count> tenses;
    std::array<int, tense_count> tense_words{};
    bool has_header() const { return header_words > 0; }
    // True when the block ended before its sixth tense line.
    bool cut() const { return has_header() && (tense_lines < tense_count || tense_words[tense_count - 1] <= 0); }
};

// Reads the next verb block, passing over lines without words before its header. A result
// above 0 means a verb was read (a complete block gives 12) and `verb` and `level` (1 to 4)
// are set; 0 or less means there is nothing to store. A block cut short by an empty line
// keeps the tenses read before it; the line after the empty one starts the next read.
// `read`, when given, receives each line the call read.
int read_verb_entry(TextFile& file, VerbEntry& verb, int& level, VerbBlockRead* read = nullptr);

}  // namespace qu
