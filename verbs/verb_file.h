// Reading verb data files. A verb is a block of seven lines: a header line (infinitive
// first, level marker such as L3 last) and six tense lines of comma-separated forms in
// accent notation, each line optionally opened by a label in brackets. Lines without
// words may stand between blocks.
#pragma once

#include <array>
#include <string>

#include "platform/files.h"
#include "verbs/verb_entry.h"

namespace qu {

// A word of a data line keeps at most this many characters; the rest is dropped.
constexpr std::size_t data_word_capacity = 35;
// Words of a line beyond this many are counted but not kept.
constexpr std::size_t max_kept_words = 12;

using DataLineWords = std::array<std::string, max_kept_words>;

// The words of one data line, in display form.
struct DataLine {
    DataLineWords words;    // the first 12; those beyond the count are empty
    std::string last_word;  // the line's last word, also when it lies beyond the 12 kept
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
// than five leave the whole tense empty. Returns what parse_data_line returned.
int read_tense_row(TextFile& file, TenseForms& forms);

// Reads the next verb block, passing over lines without words before its header. A result
// above 0 means a verb was read (a complete block gives 12) and `verb` and `level` (1 to 4)
// are set; 0 or less means there is nothing to store. A block cut short by an empty line
// keeps the tenses read before it; the line after the empty one starts the next read.
int read_verb_entry(TextFile& file, VerbEntry& verb, int& level);

}  // namespace qu
