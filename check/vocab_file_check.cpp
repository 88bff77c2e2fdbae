// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/vocab_file_check.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "check/vocab_rules.h"
#include "formats/noun_gender.h"

namespace qu::check {
namespace {

// The fields the reader found on one line, and whether one of them holds a tab.
struct LineFields {
    // 0 until a first field has been seen.
    int line = 0;
    int fields = 0;
    bool tab = false;
};

// Judges a line once all its fields are counted. A tab is reported alone, because the number of
// comma fields says little about a line that was split another way.
void check_line(const LineFields& seen, const std::string& name, Findings& findings) {
    if (seen.line == 0) return;
    if (seen.tab) {
        findings.add(name, seen.line, "a tab separates the fields; write a comma (qu_import converts such files)",
                     "lines with a tab");
        return;
    }
    if (seen.fields == 2) return;
    const std::string count = std::to_string(seen.fields) + (seen.fields == 1 ? " field" : " fields");
    // An odd count moves the pairing on: with three fields, the third becomes the English of a
    // pair whose Spanish is the first field of the next line. An even count keeps later lines in
    // step, so four fields are simply two pairs.
    if (seen.fields % 2 == 1)
        findings.add(name, seen.line,
                     count +
                         " instead of 2; every later pair shifts: the drills pair the last field here with the "
                         "first of the next line",
                     "lines with an odd number of fields");
    else
        findings.add(name, seen.line,
                     count + " instead of 2: the drills read them as " + std::to_string(seen.fields / 2) + " pairs",
                     "lines of several pairs");
}

// Counts fields per line while the reader delivers them in pairs, which need not end where a line
// does. A line is judged when the first field of another line arrives, so fields must be passed in
// file order and end() called after the last. It keeps references to the name and the findings,
// which must outlive it.
class LineCount {
public:
    LineCount(const std::string& name, Findings& findings) : name_(name), findings_(findings) {}
    void see(const VocabFieldRead& field) {
        if (field.line == 0) return;
        if (field.line != current_.line) {
            check_line(current_, name_, findings_);
            current_ = LineFields{field.line, 0, false};
        }
        ++current_.fields;
        current_.tab = current_.tab || field.text.find('\t') != std::string::npos;
    }
    // No pair follows the last line for an odd field count to shift: the lone last field
    // the reader passes over is named on its own.
    void end() {
        // A last line with a tab is still reported, whatever its count, and so is an even count
        // other than 2.
        if (!current_.tab && current_.fields % 2 == 1) return;
        check_line(current_, name_, findings_);
    }

private:
    const std::string& name_;
    Findings& findings_;
    LineFields current_;
};

// A quote at one end is enough, so a field holding just the opening or the closing quote counts
// too.
bool in_double_quotes(const std::string& text) { return text.starts_with('"') || text.ends_with('"'); }

// The faults of a pair the drills take. `asked_here`: QU_PALAB reads this pair, so a
// question asked twice matters.
void check_pair(const VocabPairRead& read, const VocabPair& pair, bool asked_here, AskedOnce& asked,
                const std::string& name, Findings& findings) {
    // Faults of the pair as a whole go to the line of its English field; the Spanish may stand on
    // a later line, so faults of a single field use that field's own line.
    const int line = read.english.line;
    for (const VocabFieldRead* field : {&read.english, &read.spanish}) {
        const char* what = field == &read.english ? "English" : "Spanish";
        if (auto fault = field_fault(field->text, field->length, what))
            findings.add(name, field->line, *fault, "fields cut or with blanks");
    }
    for (const VocabFieldRead* field : {&read.english, &read.spanish})
        if (in_double_quotes(field->text)) {
            findings.add(name, field->line,
                         quoted(shown_field(field->text, field->length)) + ": the quotes are part of the answer",
                         "fields in double quotes");
            // One finding a pair is enough, even when both fields are quoted.
            break;
        }
    if (auto fault = english_typing_fault(pair.english))
        findings.add(name, line, *fault, "English answers that cannot be typed");
    if (pair.word_class == WordClass::noun)
        if (auto fault = noun_fault(pair.spanish))
            findings.add(name, read.spanish.line, *fault, "nouns QU_GENER gets wrong");
    // Pairs past the limit stop here, after their own faults have been named, and are not added to
    // `asked`.
    if (!asked_here) return;
    for (auto& fault : asked.add(pair.english, pair.spanish, name, line))
        findings.add(name, line, std::move(fault.text),
                     fault.same_pair ? "pairs already seen" : "questions with two answers");
}

// A field the reader passed over, and why.
void check_passed_over(const VocabPairRead& read, const std::string& name, Findings& findings) {
    if (read.english.line == 0) return;  // only breaks before the end
    // A field with text but no Spanish after it is the end of a file with an odd number of fields.
    // A lone empty field fails this test and is named by the loop below instead.
    if (read.spanish.line == 0 && read.english.length > 0) {
        findings.add(name, read.english.line,
                     "the lone last field " + quoted(shown_field(read.english.text, read.english.length)) +
                         " has no Spanish; the drills pass it over",
                     "fields passed over");
        return;
    }
    // Both sides are tested, so a pair with two empty fields gives two findings.
    for (const VocabFieldRead* field : {&read.english, &read.spanish})
        if (field->line > 0 && field->length == 0)
            findings.add(name, field->line,
                         std::string("an empty ") + (field == &read.english ? "English" : "Spanish") +
                             " field; the pair is passed over",
                         "fields passed over");
}

// "the other 1,234".
std::string never_asked(const char* drill, int limit, long read, const char* what) {
    // `read` must exceed `limit`, as both callers make sure; a file 1,234 over the limit gives
    // "the other 1,234".
    return std::string(drill) + " reads the first " + with_thousands(limit) + " " + what + " of a file; the other " +
           with_thousands(read - limit) + " are never asked";
}

}  // namespace

VocabQuestions check_vocab_file(TextFile& file, const std::string& name, Findings& findings,
                                const EachPair& each_pair) {
    AskedOnce asked;
    LineCount lines(name, findings);
    // These run over the whole file, past what the drills read, so that the surplus can be
    // reported at the end.
    long pairs = 0;
    long nouns = 0;
    // The drills' own loop. Every pair is checked; only those QU_PALAB reads are kept to
    // find a question asked twice, so the memory stays bounded whatever the file's size.
    while (!file.at_end()) {
        VocabPairRead read;
        const auto pair = read_vocab_pair(file, &read);
        // Fields are counted before the pair is judged, because those of a passed-over pair stand
        // on the line as well. English goes first, as it does in the file.
        lines.see(read.english);
        lines.see(read.spanish);
        if (!pair) {
            check_passed_over(read, name, findings);
            continue;
        }
        // The count rises for each pair taken, and the pair that brings it exactly to the limit is
        // still asked.
        const bool asked_here = ++pairs <= vocab_pool_limit;
        // Nouns are counted even past the pair limit, since QU_GENER has a limit of its own. Only
        // those that begin with an article count.
        if (pair->word_class == WordClass::noun && begins_with_article(pair->spanish)) ++nouns;
        check_pair(read, *pair, asked_here, asked, name, findings);
        if (asked_here && each_pair) each_pair(read, *pair);
    }
    // The last line has no later field to close it, so it is judged here.
    lines.end();
    if (pairs > vocab_pool_limit)
        findings.add(name, 0, never_asked("QU_PALAB", vocab_pool_limit, pairs, "pairs"), "pairs never asked");
    if (nouns > gender_pool_limit)
        findings.add(name, 0, never_asked("QU_GENER", gender_pool_limit, nouns, "nouns"), "nouns never asked");
    VocabQuestions questions;
    // Capped while still long, so the result fits an int however many pairs the file holds.
    questions.pairs = static_cast<int>(std::min<long>(pairs, vocab_pool_limit));
    questions.nouns = static_cast<int>(std::min<long>(nouns, gender_pool_limit));
    return questions;
}

}  // namespace qu::check
