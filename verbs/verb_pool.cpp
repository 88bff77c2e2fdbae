// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verb_pool.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/screen_kit.h"
#include "formats/verb_file.h"

namespace qu {
namespace {

// Reads verbs into the pool until the file ends, the pool is full or memory runs out.
void read_into_pool(Platform& p, VerbPool& pool, const DataFileEntry& entry) {
    // A file that does not open leaves the pool as it was.
    std::optional<TextFile> file = TextFile::open(p, verb_file_name(entry.name));
    if (!file) return;
    while (pool.count() < verb_pool_slots && !file->at_end()) {
        // The budget is charged before the verb is built, and a refusal ends the reading with the
        // verbs gathered so far.
        if (!p.memory.allocate(RecordKind::verb)) break;
        auto verb = std::make_unique<VerbEntry>();
        int level = 1;
        // An entry that yields nothing gives its charge back at once, so the charges keep matching
        // the pooled verbs.
        if (read_verb_entry(*file, *verb, level) > 0)
            pool.slots.push_back({std::move(verb), level});
        else
            p.memory.release(RecordKind::verb);
    }
}

// The smaller of the requested length and the cap decides, so a longer request stops at the cap
// and a length of 0 is full at once.
bool table_full(const QuestionTable& table, const QuestionRequest& request) {
    return static_cast<int>(table.size()) >= std::min(request.test_length, max_test_questions);
}

// Takes verbs from the end of the pool, each wholly used up (or dropped when above the
// level), until the pool is empty or the table is full.
void drain_pool(Platform& p, VerbPool& pool, QuestionTable& table, const QuestionRequest& request) {
    while (pool.count() > 0 && !table_full(table, request)) {
        // This reference holds until pop_back below. The questions copy the infinitive and the
        // form, so they outlive the verb.
        const PooledVerb& slot = pool.slots.back();
        if (slot.level <= request.max_level) {
            for (int tense = 0; tense < tense_count; ++tense) {
                if (!request.tenses.has(tense)) continue;
                // The full table is checked before each person. If it fills in the middle of a
                // verb, the remaining tenses add nothing and the verb still leaves the pool.
                for (int person = 0; person < person_count && !table_full(table, request); ++person) {
                    const std::string& form = verb_form(*slot.verb, tense, person);
                    // An empty form makes no question and is not passed to the filter. The request
                    // must carry a filter, since calling an empty std::function throws.
                    if (!form.empty() && request.form_filter(tense, person))
                        table.push_back({slot.verb->infinitive, tense, person, form, ItemStatus::pending});
                }
            }
        }
        pool.slots.pop_back();
        // One release for each verb popped, including those dropped for their level.
        p.memory.release(RecordKind::verb);
    }
}

int size_of(const QuestionTable& table) { return static_cast<int>(table.size()); }

// Positions run from 1 to the table size and are not checked. As a template it gives a const
// question for a const table and a writable one otherwise.
template <class Table>
auto& question_at(Table& table, int position) {
    return table[static_cast<std::size_t>(position - 1)];
}

// The returned function refers to the table and reads the state at each call, so it must not
// outlive the table.
StatusOf status_of(const QuestionTable& table) {
    return [&table](int position) { return question_at(table, position).state; };
}

}  // namespace

int count_pending(const QuestionTable& table) { return count_pending(size_of(table), status_of(table)); }

// The reference points into the table, so it is lost when the table is cleared or grows beyond its
// capacity.
VerbQuestion& draw_pending_question(Random& random, QuestionTable& table) {
    return question_at(table, draw_pending(random, size_of(table), status_of(table)));
}

int reopen_wrong_questions(QuestionTable& table) {
    // The explicit ItemStatus& lets reopen_wrong write into the table; without it the lambda would
    // return a copy.
    return reopen_wrong(size_of(table),
                        [&table](int position) -> ItemStatus& { return question_at(table, position).state; });
}

void clear_verb_pool(Platform& p, VerbPool& pool) {
    // Must come before the clear, which sets the size to 0.
    p.memory.release(RecordKind::verb, pool.slots.size());
    pool.slots.clear();
}

void load_verb_file(Platform& p, VerbPool& pool, Random& random, QuestionTable& table, const DataFileEntry& entry,
                    const QuestionRequest& request) {
    bool file_read = false;
    // Counts each pooled verb as one question. For a test of 100 with 30 questions made, 69 verbs
    // fall short and 70 do not.
    auto pool_falls_short = [&] { return pool.count() + static_cast<int>(table.size()) < request.test_length; };
    if (pool_falls_short()) {
        read_into_pool(p, pool, entry);
        file_read = true;
    }
    shuffle_by_exchanges(pool.slots, random);
    drain_pool(p, pool, table, request);
    // The verbs left from an earlier test may not fit this test's level or tenses; then
    // the file skipped above still gives its verbs.
    if (!file_read && !table_full(table, request)) {
        // The pool is empty here, because drain_pool stops before the table is full only when no
        // verb is left.
        read_into_pool(p, pool, entry);
        shuffle_by_exchanges(pool.slots, random);
        drain_pool(p, pool, table, request);
    }
}

void fill_question_table(Platform& p, VerbPool& pool, Random& random, const DataFileList& files,
                         const QuestionRequest& request, QuestionTable& table) {
    draw_screen_frame(p);
    center_line(p, "Reading verbs. ", 12);
    table.clear();
    const int file_count = files.count();
    std::vector<bool> visited(static_cast<std::size_t>(file_count), false);
    int visits = 0;
    // Visits count distinct files, so the loop ends once each has had its turn. With no files it
    // never starts, and no number is drawn below 0.
    while (!table_full(table, request) && visits < file_count) {
        const int k = random.below(file_count);
        if (visited[k]) continue;
        // k counts from 0 for `visited`, while the file list counts from 1.
        load_verb_file(p, pool, random, table, files.at(k + 1), request);
        visited[k] = true;
        ++visits;
    }
}

}  // namespace qu
