#include "verbs/verb_pool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "testing/program_run.h"
#include "verb_fixtures.h"
#include "verbs/tense_choice.h"

namespace qu {
namespace {

using testing::VirtualRun;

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
    Random random{7};
    QuestionTable table;

    void fill(const DataFileList& files, QuestionRequest request) {
        run.call([&](Platform& p) { fill_question_table(p, pool, random, files, request, table); });
    }
};

QuestionRequest request(int test_length, TenseSet tenses = TenseSet::first(6), int max_level = 4,
                        FormFilter filter = any_form) {
    return {tenses, max_level, test_length, std::move(filter)};
}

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
    presente_and_futuro.add(3);
    presente_and_futuro.add(0);
    // A missing file is passed over.
    t.fill(list_of({"QCJ09.DAT", "QCJ01.TXT"}), request(100, presente_and_futuro, 4, form_allowed));

    EXPECT_EQ(testing::row(t.run.platform.screen, 12, 2, 79), std::string(30, ' ') + "Reading verbs.");
    EXPECT_EQ(testing::row(t.run.platform.screen, 1).substr(0, 3), "╔");  // on the full-screen frame
    std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5},  // no nosotros
                                                 {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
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
    t.fill(list_of({"QCJ01.DAT"}), request(150, TenseSet::first(6), 2));
    EXPECT_EQ(infinitives_of(t.table), (std::set<std::string>{"easy1", "easy2", "mid1", "mid2"}));
    EXPECT_EQ(t.table.size(), 4u * 36);
    EXPECT_EQ(t.pool.count(), 0);  // the hard verbs were not kept for later
}

TEST(FillQuestionTable, VerbsLeftInThePoolServeTheNextTestWithoutReadingTheFile) {
    PoolRun t;
    const std::string file = t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("v", 40, 1));
    const std::size_t free_at_start = t.run.platform.memory.largest_free_block();
    const auto tiempos = request(25, TenseSet::first(4), 4, form_allowed);  // 22 forms a verb

    t.fill(list_of({"QCJ01.DAT"}), tiempos);
    ASSERT_EQ(t.table.size(), 25u);
    const auto first = infinitives_of(t.table);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(t.pool.count(), 38);
    EXPECT_EQ(t.run.platform.memory.largest_free_block(), free_at_start - 38 * record_size(RecordKind::verb));

    std::remove(file.c_str());  // the second test must not need it
    t.fill(list_of({"QCJ01.DAT"}), tiempos);
    ASSERT_EQ(t.table.size(), 25u);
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
        t.run.platform.memory.set_free_bytes(3 * record_size(RecordKind::verb) + 1);
        t.fill(list_of({"QCJ01.DAT"}), request(150));
        EXPECT_EQ(infinitives_of(t.table).size(), 3u);
        EXPECT_EQ(t.table.size(), 3u * 36);
    }
    {
        PoolRun t;
        t.run.folder.write_file("QCJ01.DAT", testing::verb_blocks("v", verb_pool_slots + 20, 1));
        t.fill(list_of({"QCJ01.DAT"}), request(25));
        EXPECT_EQ(t.table.size(), 25u);
        EXPECT_EQ(t.pool.count(), verb_pool_slots - 1);
    }
}

}  // namespace
}  // namespace qu
