// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/word_pool.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

// `count` noun lines "-word<i>,el <tag><i>".
std::string noun_lines(int count, const std::string& tag = "n") {
    // The English side is the same for every tag, so only the Spanish side shows which file or
    // version a word came from: tag "a" gives "-word1,el a1".
    std::string content;
    for (int i = 1; i <= count; ++i) content += "-word" + std::to_string(i) + ",el " + tag + std::to_string(i) + "\r\n";
    return content;
}

DataFileList files_named(std::initializer_list<const char*> names) {
    DataFileList list;
    // The order of the names matters, as load picks files by their position in this list, counted
    // from 1.
    for (const char* name : names) list.entries.push_back({name, std::string("Title of ") + name});
    return list;
}

// Pool, table and generator last through all the loads of one test, which lets a test watch
// leftovers pass from one load to the next. Each test gets a fresh fixture.
struct PoolFixture : ::testing::Test {
    VirtualRun run;
    WordPool pool;
    Random random{7};
    WordTable table;

    // The range from low to high includes both ends; the reader options decide which drill's rules
    // apply.
    void load(const DataFileList& list, int low, int high, int test_length,
              const ReaderOptions& options = palab_reader) {
        load_test_words(run.platform, pool, options, random, list, low, high, table, test_length);
    }
    std::set<std::string> spanish_in_table() const {
        // A set ignores the order of the rows and folds equal texts into one, so tests that care
        // about the number of rows compare table.count as well.
        std::set<std::string> words;
        for (int k = 1; k <= table.count; ++k) words.insert(table.at(k).spanish);
        return words;
    }
};

TEST_F(PoolFixture, QuGenerKeepsOnlyNounsWithTheirArticle) {
    // Half of the ten lines pass for QU_GENER. The others fail as a verb, as an unmarked word, for
    // want of an article, for the blank before the article, and for want of the noun mark.
    run.folder.write_file(
        "VOCA.DAT",
        "*to eat,comer\r\ngreen,verde\r\n-house,casa\r\n-house, la casa\r\nhouse,la casa\r\n"
        "-the water,el agua\r\n-the waters,las aguas\r\n-the hand,la mano\r\n-the books,los libros\r\n"
        "-the eagle,el a'guila\r\n");
    load(files_named({"VOCA.DAT"}), 1, 1, 50, gener_reader);
    EXPECT_EQ(spanish_in_table(),
              (std::set<std::string>{"el agua", "las aguas", "la mano", "los libros", "el \xA0guila"}));
    // The title comes from the file's list entry, not from its contents.
    EXPECT_EQ(table.at(1).title, "Title of VOCA.DAT");
    // QU_PALAB keeps every pair, the blank before la casa included.
    load(files_named({"VOCA.DAT"}), 1, 1, 50, palab_reader);
    EXPECT_EQ(table.count, 10);
    EXPECT_TRUE(spanish_in_table().contains(" la casa"));
}

// Reading stops when the pool is full, so a list of any size costs the same memory.
TEST_F(PoolFixture, EachDrillStopsReadingWhenItsPoolIsFull) {
    for (const auto& [options, limit] : {std::pair{gener_reader, 500}, std::pair{palab_reader, vocab_pool_limit}}) {
        // A hundred words more than the limit, so that the limit and not the end of the file stops
        // the reading.
        run.folder.write_file("VOCA.DAT", noun_lines(limit + 100));
        DataFileEntry entry{"VOCA.DAT", "A"};
        // Table and pool still hold the words of the previous drill here; left in place, they
        // would spoil the count for the next one.
        table.count = 0;
        clear_word_pool(run.platform, pool);
        read_vocab_file(run.platform, pool, options, random, entry, table, word_table_capacity);
        // The limit covers both places together, as a word read goes either to the table or to the
        // pool.
        EXPECT_EQ(table.count + pool.count(), limit);
    }
}

TEST_F(PoolFixture, LeftoverWordsServeTheNextTestsUntilTheFileIsReadAgain) {
    run.folder.write_file("VOCA.DAT", noun_lines(60, "old"));
    const DataFileList list = files_named({"VOCA.DAT"});
    load(list, 1, 1, 25);
    EXPECT_EQ(table.count, 25);
    EXPECT_EQ(pool.count(), 35);
    // Kept as a copy, because the next load refills the table.
    std::set<std::string> first = spanish_in_table();

    // The second test comes from the pool alone: the file's new content is not seen.
    run.folder.write_file("VOCA.DAT", noun_lines(60, "new"));
    load(list, 1, 1, 25);
    EXPECT_EQ(table.count, 25);
    // The 35 words left over cover a test of 25, so no file is read and 10 remain.
    EXPECT_EQ(pool.count(), 10);
    for (const auto& word : spanish_in_table()) {
        EXPECT_TRUE(word.starts_with("el old")) << word;
        EXPECT_FALSE(first.contains(word)) << word;
    }

    // The third finds 10 words and reads the file again: 70 words, 25 taken.
    load(list, 1, 1, 25);
    EXPECT_EQ(table.count, 25);
    EXPECT_EQ(pool.count(), 45);
}

TEST_F(PoolFixture, EveryFileOfTheRangeIsReadOnceAndMissingOnesAddNothing) {
    run.folder.write_file("VOC1.DAT", noun_lines(10, "a"));
    run.folder.write_file("VOC2.DAT", noun_lines(10, "b"));
    run.folder.write_file("VOC3.DAT", noun_lines(10, "c"));
    // The test length of 50 exceeds the 30 words on offer, so all of them reach the table and none
    // stays in the pool.
    load(files_named({"VOC1.DAT", "VOC2.DAT", "VOC3.DAT"}), 1, 3, 50);
    EXPECT_EQ(table.count, 30);
    EXPECT_EQ(pool.count(), 0);

    clear_word_pool(run.platform, pool);
    load(files_named({"VOC1.DAT", "GONE.DAT", "VOC3.DAT"}), 1, 3, 50);
    EXPECT_EQ(table.count, 20);

    // Only the files of the range are read.
    load(files_named({"VOC1.DAT", "VOC2.DAT", "VOC3.DAT"}), 2, 2, 50);
    EXPECT_EQ(table.count, 10);
    EXPECT_TRUE(table.at(1).spanish.starts_with("el b"));
}

TEST_F(PoolFixture, AFileWithNothingUsableLeavesTheTableEmpty) {
    // The first line has no English text and the second no comma, so neither makes a pair.
    run.folder.write_file("VOCA.DAT", "-,la casa\r\nlone\r\n");
    load(files_named({"VOCA.DAT"}), 1, 1, 50);
    EXPECT_EQ(table.count, 0);
    // With an empty list the range runs from 1 to 0 and names no file.
    load(DataFileList{}, 1, 0, 50);
    EXPECT_EQ(table.count, 0);
}

TEST_F(PoolFixture, WordsBeyondTheMemoryArePassedOverAndClearingGivesItBack) {
    run.folder.write_file("VOCA.DAT", noun_lines(60));
    // Sixty words are offered but only ten records fit: five go to the table, as the last argument
    // of the call asks, and five stay in the pool.
    const std::size_t room_for_ten = record_size(RecordKind::word) * 10 + 1;
    run.platform.memory.set_free_bytes(room_for_ten);
    DataFileEntry entry{"VOCA.DAT", "A"};
    read_vocab_file(run.platform, pool, palab_reader, random, entry, table, 5);
    EXPECT_EQ(table.count, 5);
    EXPECT_EQ(pool.count(), 5);
    clear_word_pool(run.platform, pool);
    EXPECT_EQ(pool.count(), 0);
    // The largest single block must be back to its first size, so the five words in the table hold
    // none of this memory and the freed space is whole again.
    EXPECT_EQ(run.platform.memory.largest_free_block(), room_for_ten);
}

}  // namespace
}  // namespace qu
