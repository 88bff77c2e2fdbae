// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verb_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testing/program_run.h"
#include "verb_fixtures.h"
#include "verbs/tense_choice.h"

namespace qu {
namespace {

using testing::VirtualRun;

// Runs fill_question_table on small verb files in a virtual run's folder and checks the table, the
// verbs left in the pool and the free memory; the last tests draw questions from a ready-made
// table. A PoolRun keeps its pool and generator from one fill to the next, so a second fill meets
// the first one's leftovers. play_pass stands in for a quiz: it draws and answers until nothing is
// pending.
DataFileList list_of(std::initializer_list<const char*> names) {
    DataFileList list;
    for (const char* name : names) list.entries.push_back({name, name});
    return list;
}

std::set<std::string> infinitives_of(const QuestionTable& table) {
    std::set<std::string> infinitives;
    for (const auto& q : table) infinitives.insert(q.infinitive);
    return infinitives;
}

struct PoolRun {
    VirtualRun run;
    VerbPool pool;
    // A fixed seed, so a failing test fails the same way when it is run again.
    Random random{7};
    QuestionTable table;

    void fill(const DataFileList& files, QuestionRequest request) {
        run.call([&](Platform& p) { fill_question_table(p, pool, random, files, request, table); });
    }
};

// The default any_form gives 6 x 6 = 36 questions a verb with all six tenses; the expected counts
// below build on that number.
QuestionRequest request(int test_length, TenseSet tenses = TenseSet::first(6), int max_level = 4,
                        FormFilter filter = any_form) {
    return {tenses, max_level, test_length, std::move(filter)};
}

// The name ends at the first dot or blank of the last component, while a dot or blank in a
// directory name stays. The last case has a length limit: 6 characters of directory, 26 of name
// and 3 of extension make 35, so the final T is lost.
TEST(VerbFileName, ReplacesTheExtensionOfTheLastComponentOnly) {
    const struct {
        const char* entry;
        const char* file;
    } cases[] = {
        {"QCJ01.DAT", "QCJ01.DAT"},
        {"QCJ01", "QCJ01.DAT"},
        {"QCJ01.TXT", "QCJ01.DAT"},
        {"QCJ01 regular verbs", "QCJ01.DAT"},
        {"..\\LISTS\\QCJ01.DAT", "..\\LISTS\\QCJ01.DAT"},
        {"OLD.LST\\QCJ02", "OLD.LST\\QCJ02.DAT"},
        {"MY LISTS/QCJ03", "MY LISTS/QCJ03.DAT"},
        {"C:QCJ04.X", "C:QCJ04.DAT"},
        {"VERBS\\A_LONG_NAME_OF_THIRTY_TWO_.X", "VERBS\\A_LONG_NAME_OF_THIRTY_TWO_.DA"},
    };
    for (const auto& c : cases) EXPECT_EQ(verb_file_name(c.entry), c.file) << c.entry;
}

TEST(FillQuestionTable, AsksTheChosenTensesVerbByVerbInTenseThenPersonOrder) {
    PoolRun t;
    t.run.folder.write_file("QCJ01.DAT", testing::verb_block("ganar", 1));
    TenseSet presente_and_futuro;
    // Added in the order 3, 0, yet expected as 0, 3: the table follows the tense numbers, not the
    // order of choosing.
    presente_and_futuro.add(3);
    presente_and_futuro.add(0);
    // A missing file is passed over.
    t.fill(list_of({"QCJ09.DAT", "QCJ01.TXT"}), request(100, presente_and_futuro, 4, form_allowed));

    EXPECT_EQ(testing::row(t.run.platform.screen, 12, 2, 79), std::string(30, ' ') + "Reading verbs.");
    EXPECT_EQ(testing::row(t.run.platform.screen, 1).substr(0, 3), "╔");                  // on the full-screen frame
    std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5},  // no nosotros
                                                 {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    // An assertion that ends the test, because the loop below indexes the table by the expected
    // size of 11.
    ASSERT_EQ(t.table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& q = t.table[i];
        EXPECT_EQ(q.infinitive, "ganar");
        EXPECT_EQ(std::make_pair(q.tense, q.person), expected[i]) << i;
        EXPECT_EQ(q.form, testing::generated_form("ganar", q.tense, q.person));
        EXPECT_EQ(q.state, ItemStatus::pending);
    }
    EXPECT_EQ(t.pool.count(), 0);
}

TEST(FillQuestionTable, DropsVerbsAboveTheLevelFromThePool) {
    PoolRun t;
    t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("hard", 5, 3) + testing::verb_blocks("easy", 2, 1) +
                                             testing::verb_blocks("mid", 2, 2) + testing::verb_blocks("top", 3, 4));
    // The four verbs up to level 2 give 144 questions, fewer than the 150 asked for, so none of
    // them can stay behind. A verb still pooled afterwards would have to be one of the eight
    // harder ones.
    t.fill(list_of({"QCJ01.DAT"}), request(150, TenseSet::first(6), 2));
    EXPECT_EQ(infinitives_of(t.table), (std::set<std::string>{"easy1", "easy2", "mid1", "mid2"}));
    EXPECT_EQ(t.table.size(), 4u * 36);
    EXPECT_EQ(t.pool.count(), 0);  // the hard verbs were not kept for later
}

TEST(FillQuestionTable, VerbsLeftInThePoolServeTheNextTestWithoutReadingTheFile) {
    PoolRun t;
    const std::string file = t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("v", 40, 1));
    const std::size_t free_at_start = t.run.platform.memory.largest_free_block();
    // With form_allowed the first four tenses give 22 forms instead of 24, so 25 questions take
    // one whole verb and 3 forms of a second.
    const auto tiempos = request(25, TenseSet::first(4), 4, form_allowed);  // 22 forms a verb

    t.fill(list_of({"QCJ01.DAT"}), tiempos);
    ASSERT_EQ(t.table.size(), 25u);
    const auto first = infinitives_of(t.table);
    EXPECT_EQ(first.size(), 2u);
    // Both verbs used have left the pool, also the second, of which only 3 forms were asked: 40 -
    // 2 = 38.
    EXPECT_EQ(t.pool.count(), 38);
    // Only the 38 pooled records may still take memory; those of the two used verbs have been
    // given back.
    EXPECT_EQ(t.run.platform.memory.largest_free_block(), free_at_start - 38 * record_size(RecordKind::verb));

    std::remove(file.c_str());  // the second test must not need it
    t.fill(list_of({"QCJ01.DAT"}), tiempos);
    ASSERT_EQ(t.table.size(), 25u);
    // A verb asked in the first test must not come again, not even for its 19 unasked forms.
    for (const auto& infinitive : infinitives_of(t.table)) EXPECT_EQ(first.count(infinitive), 0u) << infinitive;
    EXPECT_EQ(t.pool.count(), 36);

    t.run.call([&](Platform& p) { clear_verb_pool(p, t.pool); });
    EXPECT_EQ(t.run.platform.memory.largest_free_block(), free_at_start);
}

TEST(FillQuestionTable, ReadsTheFileAfterAllWhenTheLeftoverVerbsDoNotFit) {
    PoolRun t;
    t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("hard", 40, 3));
    t.run.folder.write_file("QCJ02.DAT", testing::verb_blocks("easy", 40, 1));
    t.fill(list_of({"QCJ01.DAT"}), request(25));
    // One verb's 36 forms cover the 25 questions, so 39 of the 40 stay. Without these leftovers
    // the next fill would read its file anyway and the test would show nothing.
    ASSERT_EQ(t.pool.count(), 39);

    // At level 1 none of the 39 pooled verbs is asked; the file skipped because the pool
    // looked big enough gives the questions.
    t.fill(list_of({"QCJ02.DAT"}), request(25, TenseSet::first(6), 1));
    EXPECT_EQ(t.table.size(), 25u);
    EXPECT_EQ(infinitives_of(t.table).begin()->substr(0, 4), "easy");
}

TEST(FillQuestionTable, StopsReadingWhenMemoryOrThePoolRunsOut) {
    {
        PoolRun t;
        t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("v", 10, 1));
        // Room for three records and one byte more, so the fourth verb finds no place. The table
        // then simply comes out shorter than asked: 3 x 36 = 108 questions instead of 150.
        t.run.platform.memory.set_free_bytes(3 * record_size(RecordKind::verb) + 1);
        t.fill(list_of({"QCJ01.DAT"}), request(150));
        EXPECT_EQ(infinitives_of(t.table).size(), 3u);
        EXPECT_EQ(t.table.size(), 3u * 36);
    }
    {
        PoolRun t;
        // The file holds 20 verbs more than the pool has slots. Reading ends with the pool full,
        // and one verb goes into the 25 questions, which leaves one slot free.
        t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("v", verb_pool_slots + 20, 1));
        t.fill(list_of({"QCJ01.DAT"}), request(25));
        EXPECT_EQ(t.table.size(), 25u);
        EXPECT_EQ(t.pool.count(), verb_pool_slots - 1);
    }
}

// Eight questions; the third was answered right in an earlier pass and is not pending.
QuestionTable table_with_one_answered() {
    QuestionTable table;
    for (int i = 0; i < 8; ++i)
        table.push_back({"verb" + std::to_string(i), 0, 0, "form", i == 2 ? ItemStatus::right : ItemStatus::pending});
    return table;
}

// The positions one pass draws, in order, as the quizzes play it: each drawn question is
// answered, wrongly where `wrong_at` says so.
std::vector<std::size_t> play_pass(Random& random, QuestionTable& table, const std::set<std::size_t>& wrong_at = {}) {
    std::vector<std::size_t> order;
    // The pending questions are counted once, before the first draw, and the count falls by one
    // for each answer. With none pending the loop draws nothing and the order stays empty.
    for (int left = count_pending(table); left >= 1; --left) {
        VerbQuestion& drawn = draw_pending_question(random, table);
        // The drawn question is a reference into the table itself, so its distance from the first
        // element is its position.
        const auto position = static_cast<std::size_t>(&drawn - table.data());
        order.push_back(position);
        // Either answer takes the question out of the pending ones; left pending, it could be
        // drawn a second time in the same pass.
        drawn.state = wrong_at.contains(position) ? ItemStatus::wrong : ItemStatus::right;
    }
    return order;
}

TEST(DrawPendingQuestion, APassAsksEachPendingQuestionOnceInAnOrderThatChangesWithTheSeed) {
    const std::vector<std::size_t> pending = {0, 1, 3, 4, 5, 6, 7};
    std::vector<std::vector<std::size_t>> orders;
    for (std::uint32_t seed : {1u, 2u}) {
        QuestionTable table = table_with_one_answered();
        Random random(seed);
        std::vector<std::size_t> order = play_pass(random, table);
        // Stored before the sort below, since the comparison of the two seeds needs the order as
        // drawn.
        orders.push_back(order);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, pending) << "seed " << seed;
    }
    EXPECT_NE(orders[0], orders[1]);
}

TEST(DrawPendingQuestion, TheReviewAsksTheWrongQuestionsAndNoOther) {
    QuestionTable table = table_with_one_answered();
    Random random(5);
    play_pass(random, table, {1, 4, 7});
    // Only the three wrong answers become pending again. Question 2, right from the start, and
    // those answered right in this pass keep their state, so the second pass has three draws.
    EXPECT_EQ(reopen_wrong_questions(table), 3);
    std::vector<std::size_t> review = play_pass(random, table);
    std::sort(review.begin(), review.end());
    EXPECT_EQ(review, (std::vector<std::size_t>{1, 4, 7}));
}

TEST(DrawPendingQuestion, OverManySeedsEveryPendingQuestionComesFirst) {
    std::set<std::size_t> first;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        QuestionTable table = table_with_one_answered();
        Random random(seed);
        // Each seed gets a fresh table and a single draw, so the set gathers first draws only.
        // Position 2 must stay out of it, as that question is not pending.
        first.insert(static_cast<std::size_t>(&draw_pending_question(random, table) - table.data()));
    }
    EXPECT_EQ(first, (std::set<std::size_t>{0, 1, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace qu
