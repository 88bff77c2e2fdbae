// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/word_pool.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "formats/noun_gender.h"
#include "formats/vocab_file.h"

namespace qu {
namespace {

// The article is looked for in the Spanish as written, so this has to run before `make_vocab_word`
// converts it.
bool keeps(const ReaderOptions& options, const VocabPair& pair) {
    return !options.nouns_only || (pair.word_class == WordClass::noun && begins_with_article(pair.spanish));
}

bool pool_full(const ReaderOptions& options, const WordPool& pool) { return pool.count() >= options.pool_limit; }

void add_file_to_pool(Platform& p, WordPool& pool, const ReaderOptions& options, const DataFileEntry& entry) {
    auto file = TextFile::open(p, entry.name);
    if (!file) return;
    while (!file->at_end() && !pool_full(options, pool)) {
        auto pair = read_vocab_pair(*file);
        // The memory charge comes last, so only a pair that will be stored is charged. If the
        // charge fails, the pair is dropped and reading goes on.
        if (!pair || !keeps(options, *pair) || !p.memory.allocate(RecordKind::word)) continue;
        pool.words.push_front(make_vocab_word(std::move(*pair), entry.title));
    }
}

}  // namespace

void read_vocab_file(Platform& p, WordPool& pool, const ReaderOptions& options, Random& random,
                     const DataFileEntry& entry, WordTable& table, int test_length) {
    const int wanted = std::min(test_length, word_table_capacity);
    // For a test of 100 with 40 words in the table, a pool of 30 has the file read; with a pool of
    // 60 it is not opened, as the pool alone can finish the table.
    if (pool.count() + table.count < wanted) add_file_to_pool(p, pool, options, entry);
    shuffle_by_exchanges(pool.words, random);
    while (table.count < wanted && !pool.words.empty()) {
        // The count is raised first because table positions start at 1.
        table.at(++table.count) = std::move(pool.words.front());
        pool.words.pop_front();
        p.memory.release(RecordKind::word);
    }
}

void load_test_words(Platform& p, WordPool& pool, const ReaderOptions& options, Random& random,
                     const DataFileList& list, int low, int high, WordTable& table, int test_length) {
    table.count = 0;
    low = std::max(low, 1);
    high = std::min(high, list.count());
    if (low > high) return;
    std::vector<bool> read(static_cast<std::size_t>(high - low + 1), false);
    auto is_read = [&](int f) { return read[static_cast<std::size_t>(f - low)]; };
    while (table.count < std::min(test_length, word_table_capacity)) {
        // With files 2 to 5, of which 4 and 5 are read, a draw of 4 moves on to 5 and then round
        // to 2.
        int f = random.between(low, high);
        // A file already read: the next unread one going forward, round from high to low.
        for (int step = 0; step <= high - low && is_read(f); ++step) f = f == high ? low : f + 1;
        // Still a read file after the full circle: none is left, and the table stays short.
        if (is_read(f)) return;
        read_vocab_file(p, pool, options, random, list.at(f), table, test_length);
        read[static_cast<std::size_t>(f - low)] = true;
    }
}

void clear_word_pool(Platform& p, WordPool& pool) {
    // The size is needed before the clear; the other way round no charge would be released.
    p.memory.release(RecordKind::word, pool.words.size());
    pool.words.clear();
}

}  // namespace qu
