// SPDX-License-Identifier: GPL-3.0-or-later
// The words read from data files but not yet used by a test. The pool survives from one
// test to the next; a test takes its words from the front after the pool is shuffled.
#pragma once

#include <deque>

#include "formats/vocab_file.h"
#include "formats/vocab_word.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "support/data_files.h"

namespace qu {

// The range of data files the pool's words came from, as the range dialog last gave it.
struct FileRange {
    int low = 0;
    int high = 0;
    bool operator==(const FileRange&) const = default;
};

// What each drill keeps while reading: QU_GENER only nouns carrying their article, and
// no more than 500 words in the pool; QU_PALAB every pair, up to the pool's limit.
struct ReaderOptions {
    bool nouns_only = false;
    int pool_limit = vocab_pool_limit;
};
inline constexpr ReaderOptions gener_reader{true, gender_pool_limit};
inline constexpr ReaderOptions palab_reader{false, vocab_pool_limit};

// Words enter and leave at the front; a deque keeps both ends and every exchange by
// position cheap however many words a file holds. Each word is charged to the platform's
// memory budget while it is in the pool.
struct WordPool {
    std::deque<VocabWord> words;
    FileRange pool_range;  // (0, 0) until the range dialog returns
    int count() const { return static_cast<int>(words.size()); }
};

// Adds the pairs of the entry's file to the pool (only when the pool and the table
// together hold fewer words than the test length), shuffles the pool, then moves words
// from its front into the table until the table holds `test_length` or the pool is empty.
// A file that cannot be opened adds nothing.
void read_vocab_file(Platform& p, WordPool& pool, const ReaderOptions& options, Random& random,
                     const DataFileEntry& entry, WordTable& table, int test_length);

// Fills `table` afresh from the files `low` to `high` of `list`, visited in random order,
// each at most once, until it holds `test_length` words or every file was visited.
void load_test_words(Platform& p, WordPool& pool, const ReaderOptions& options, Random& random,
                     const DataFileList& list, int low, int high, WordTable& table, int test_length);

// Releases every word of the pool. The pool's range is the caller's to keep.
void clear_word_pool(Platform& p, WordPool& pool);

}  // namespace qu
