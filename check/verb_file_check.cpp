// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/verb_file_check.h"

#include "check/verb_rules.h"
#include "formats/verb_file.h"
#include "formats/verb_limits.h"
#include "formats/verb_names.h"

namespace qu::check {
namespace {

// "2 tense lines".
std::string tense_lines(int count) { return std::to_string(count) + " tense line" + (count == 1 ? "" : "s"); }

// The faults of one line as the reader read it: longer than the drills read, a word cut.
void check_line(const DataLine& line, const std::string& name, Findings& findings) {
    // A line of exactly max_line_length passes; only a longer one is named, with its full length.
    // A line can be both too long and hold a cut word, so the two tests are independent and can
    // give two findings.
    if (line.length > max_line_length) add_long_line(findings, name, line.line, line.length);
    const std::string capacity = std::to_string(data_word_capacity);
    if (!line.cut_word.empty())
        findings.add(
            name, line.line,
            "the word " + quoted(line.cut_word + "...") + " is longer than " + capacity + " characters and is cut",
            "words longer than " + capacity + " characters");
}

// The findings of one block as read_verb_entry read it. `after_cut`: the block above ended
// before its six tense lines, so this header may be one of its tense lines.
void check_block(const VerbBlockRead& read, const VerbEntry& verb, int level, bool stored, bool after_cut,
                 const std::string& name, Findings& findings) {
    // The block is checked in file order, header first, then its tense lines up to the one that
    // ended it. The caller also passes blocks the drills do not store, so `stored` alters just the
    // wording of the outcome.
    const DataLine& header = read.header;
    check_line(header, name, findings);
    const auto marker_fault = level_marker_fault(header.last_word, read.header_words);
    // This case goes first because a missing marker right after a cut block most likely means a
    // tense line taken for a header, and advice about levels would mislead. A header that does
    // carry its marker gives no finding even after a cut.
    if (after_cut && marker_fault)
        findings.add(name, header.line,
                     "read as the header of a verb " + quoted(verb.infinitive) + ", as the block above was cut short",
                     "lines read as headers after a cut");
    else if (marker_fault)
        findings.add(name, header.line, *marker_fault + "; the drills take level " + std::to_string(level),
                     "headers without a level marker");

    for (int tense = 0; tense < read.tense_lines; ++tense) {
        const auto at = static_cast<std::size_t>(tense);
        const DataLine& line = read.tenses[at];
        const int words = read.tense_words[at];
        // A count of zero or less marks the line that ended the block: negative for an empty line,
        // zero for a line without forms. The index `tense` then equals the number of good lines
        // before it, so stopping at index 2 reads "2 tense lines of" the verb.
        if (words <= 0) {
            const std::string done = tense_lines(tense) + " of " + quoted(verb.infinitive);
            // A stored verb cut at its very first tense line gets no remark here, since the rest
            // of the message already says where the block ended.
            const std::string outcome =
                stored ? (tense == 0 ? "" : ", leaving its later tenses empty") : " and the verb is not stored";
            // Line number 0 means there was no line to read because the file had ended, so the
            // finding is placed on the header instead.
            if (line.line == 0)
                findings.add(name, header.line,
                             "the file ends after " + done +
                                 (stored ? ": its later tenses are empty" : ": the verb is not stored"),
                             "blocks cut short");
            else
                findings.add(name, line.line,
                             std::string(words < 0 ? "an empty line" : "a line without forms") + " after " + done +
                                 " ends its block" + outcome + "; the next line is read as a header",
                             "blocks cut short");
            // Whatever follows belongs to the next block, so no later tense of this one is looked
            // at.
            return;
        }
        check_line(line, name, findings);
        if (auto fault = tense_line_fault(words))
            findings.add(name, line.line, tense_names[at] + ": " + *fault, "tense lines of the wrong length");
        // The forms come from the stored verb, not from the words of the line, so what is tested
        // is the text an answer is compared with. Empty forms are in the array too and pass
        // form_fault without a finding.
        for (const auto& form : verb.forms[at])
            if (auto fault = form_fault(form)) findings.add(name, line.line, *fault, "forms no answer can match");
    }
}

}  // namespace

// `level` must lie in 1 to level_count: it is turned into an index by taking 1 away and is not
// checked here. Level 3, for example, counts at index 2.
void VerbQuestions::add(const VerbEntry& verb, int level) {
    const auto at = static_cast<std::size_t>(level - 1);
    ++verbs;
    ++verbs_at_level[at];
    for (int tense = 0; tense < tense_count; ++tense)
        for (int person = 0; person < person_count; ++person) {
            // An empty form gives no question, so a tense left empty adds nothing. A form that
            // passes is counted under its tense and, if the tense drill asks it, once more in
            // tense_drill, which therefore never exceeds the sum of the forms at that level.
            if (verb_form(verb, tense, person).empty()) continue;
            ++forms[at][static_cast<std::size_t>(tense)];
            if (tense_drill_asks(tense, person)) ++tense_drill[at];
        }
}

VerbQuestions& VerbQuestions::operator+=(const VerbQuestions& other) {
    verbs += other.verbs;
    // Both sides use the same layout, index 0 for level 1, so the counts add cell by cell.
    for (std::size_t level = 0; level < level_count; ++level) {
        verbs_at_level[level] += other.verbs_at_level[level];
        tense_drill[level] += other.tense_drill[level];
        for (std::size_t tense = 0; tense < tense_count; ++tense) forms[level][tense] += other.forms[level][tense];
    }
    return *this;
}

VerbQuestions check_verb_file(TextFile& file, const std::string& name, Findings& findings, const EachVerb& each_verb) {
    VerbQuestions questions;
    bool after_cut = false;
    // The drills' own loop: a result above 0 is a verb they store. Every block is checked,
    // also those after the pool is full, which the drills never read.
    while (!file.at_end()) {
        VerbBlockRead read;
        VerbEntry verb;
        int level = 1;
        // `read` is filled in whether or not the verb is stored, which is what lets the faults of
        // a rejected block be named as well.
        const bool stored = read_verb_entry(file, verb, level, &read) > 0;
        // With no header there is no block to check, and the cut is forgotten: the next header is
        // judged on its own, not as a leftover of an earlier block.
        if (!read.has_header()) {
            after_cut = false;
            continue;
        }
        check_block(read, verb, level, stored, after_cut, name, findings);
        // Set only after check_block has run, because that call needs the state of the block
        // above, not of this one.
        after_cut = read.cut();
        if (!stored) continue;
        // The count stops at verb_pool_slots, so the verb that fills the last slot is still
        // counted and the next stored one lands here.
        if (questions.verbs == verb_pool_slots) {
            findings.add(name, read.header.line,
                         "the drills read at most " + std::to_string(verb_pool_slots) +
                             " verbs of a file; this one and those after it are not read",
                         "verbs beyond the " + std::to_string(verb_pool_slots) + " read");
            questions.verbs_beyond_limit = true;
        }
        // Beyond the limit blocks are still checked for faults, but they add no questions and do
        // not reach `each_verb`.
        if (questions.verbs_beyond_limit) continue;
        questions.add(verb, level);
        // Calling an empty std::function throws, and the default argument is an empty one, hence
        // the test.
        if (each_verb) each_verb(read, verb, level);
    }
    return questions;
}

}  // namespace qu::check
