// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs a run has read and the questions of one test. Verbs are read from the data
// files into a pool that lives for the whole run; a test takes verbs from the pool and
// turns their forms into questions, so verbs left over when its table is full serve the
// next test without a file being read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/verb_entry.h"
#include "formats/verb_limits.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "support/data_files.h"
#include "support/item_status.h"

namespace qu {

struct PooledVerb {
    std::unique_ptr<VerbEntry> verb;
    int level = 1;  // 1 (easiest) to 4
};

// Slot s (1-based) is slots[s - 1]; a verb is added after the last slot and taken from
// it. Each pooled verb is charged to the platform's memory budget.
struct VerbPool {
    std::vector<PooledVerb> slots;
    int count() const { return static_cast<int>(slots.size()); }
};

// Releases every pooled verb.
void clear_verb_pool(Platform& p, VerbPool& pool);

struct VerbQuestion {
    std::string infinitive;
    int tense = 0;
    int person = 0;
    std::string form;  // the expected answer, display form
    ItemStatus state = ItemStatus::pending;
};

// The questions of one test, at most 150.
using QuestionTable = std::vector<VerbQuestion>;

int count_pending(const QuestionTable& table);
// A pending question drawn at random: from a random start, the next pending one,
// wrapping round, so each pending question is asked once per pass. The table must hold one.
VerbQuestion& draw_pending_question(Random& random, QuestionTable& table);
// Turns the wrong questions back into pending ones for a review; returns how many.
int reopen_wrong_questions(QuestionTable& table);

// Says whether the form of a tense and person may become a question.
using FormFilter = std::function<bool(int tense, int person)>;

// What one test asks for.
struct QuestionRequest {
    TenseSet tenses;
    int max_level = hardest_level;
    int test_length = 100;
    FormFilter form_filter;
};

// Reads the entry's file into the pool unless the pool already holds enough verbs for
// the rest of the test, then shuffles the pool and turns verbs from it into questions
// until the table holds the test length. Verbs above the level are dropped as they come
// up. When the verbs already pooled fall short, the file is read after all.
void load_verb_file(Platform& p, VerbPool& pool, Random& random, QuestionTable& table, const DataFileEntry& entry,
                    const QuestionRequest& request);

// Fills `table` afresh for one test under the "Reading verbs. " screen, visiting the
// files of `files` in random order until the table is full or every file was visited.
void fill_question_table(Platform& p, VerbPool& pool, Random& random, const DataFileList& files,
                         const QuestionRequest& request, QuestionTable& table);

}  // namespace qu
