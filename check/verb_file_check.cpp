#include "check/verb_file_check.h"

#include "check/verb_rules.h"
#include "verbs/tense_choice.h"
#include "verbs/verb_file.h"
#include "verbs/verb_pool.h"

namespace qu::check {
namespace {

// QU_TIEMP asks presente, pretérito, imperfecto and futuro.
constexpr int tense_drill_tenses = 4;

const char* const tense_names[tense_count] = {"presente", "pret\x82rito", "imperfecto",
                                              "futuro",   "condicional",  "presente de subjuntivo"};

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Reads the lines of one file, counting them.
class Lines {
public:
    explicit Lines(TextFile& file) : file_(file) {}
    bool at_end() { return file_.at_end(); }
    int number() const { return number_; }
    int header(DataLine& line) {
        ++number_;
        return parse_data_line(file_, line);
    }
    int tense_row(TenseForms& forms) {
        ++number_;
        return read_tense_row(file_, forms);
    }

private:
    TextFile& file_;
    int number_ = 0;
};

}  // namespace

void VerbQuestions::add(const VerbEntry& verb, int level) {
    const auto at = static_cast<std::size_t>(level - 1);
    ++verbs;
    ++verbs_at_level[at];
    for (int tense = 0; tense < tense_count; ++tense)
        for (int person = 0; person < person_count; ++person) {
            if (verb_form(verb, tense, person).empty()) continue;
            ++forms[at][static_cast<std::size_t>(tense)];
            if (tense < tense_drill_tenses && form_allowed(tense, person)) ++tense_drill[at];
        }
}

VerbQuestions& VerbQuestions::operator+=(const VerbQuestions& other) {
    verbs += other.verbs;
    for (std::size_t level = 0; level < level_count; ++level) {
        verbs_at_level[level] += other.verbs_at_level[level];
        tense_drill[level] += other.tense_drill[level];
        for (std::size_t tense = 0; tense < tense_count; ++tense) forms[level][tense] += other.forms[level][tense];
    }
    return *this;
}

VerbQuestions check_verb_file(TextFile& file, const std::string& name, Findings& findings) {
    VerbQuestions questions;
    Lines lines(file);
    bool block_cut = false;  // the last block ended before its six tense lines
    while (!lines.at_end()) {
        DataLine header;
        const int words = lines.header(header);
        if (words <= 0) {  // an empty line, blanks or a label between blocks
            block_cut = false;
            continue;
        }
        const int header_line = lines.number();
        VerbEntry verb;
        verb.infinitive = header.words[0];
        const int level = header_level(header, words);
        // A cut block leaves its remaining tense lines to be read as headers, which rarely
        // carry a level marker: such a line is named once, and what follows it is a
        // consequence of the cut, not a fault of its own.
        const auto marker_fault = level_marker_fault(header.last_word, words);
        const bool taken_as_header = block_cut && marker_fault;
        if (taken_as_header)
            findings.add(
                name, header_line,
                "read as the header of a verb " + quoted(verb.infinitive) + ", as the block above was cut short");
        else if (marker_fault)
            findings.add(name, header_line, *marker_fault + "; the drills take level " + std::to_string(level));
        block_cut = false;
        bool stored = false;
        for (int tense = 0; tense < tense_count; ++tense) {
            const auto here = static_cast<std::size_t>(tense);
            const std::string done = std::to_string(tense) + " tense line" + (tense == 1 ? "" : "s");
            if (lines.at_end()) {
                if (!taken_as_header)
                    findings.add(name, header_line,
                                 "the file ends after " + done + " of " + quoted(verb.infinitive) +
                                     (tense == 0 ? ": the verb is not stored" : ": its later tenses are empty"));
                block_cut = true;
                break;
            }
            const int found = lines.tense_row(verb.forms[here]);
            if (found <= 0) {
                if (!taken_as_header)
                    findings.add(name, lines.number(),
                                 std::string(found < 0 ? "an empty line" : "a line without forms") + " after " + done +
                                     " of " + quoted(verb.infinitive) + " ends its block" +
                                     (tense == 0 ? " and the verb is not stored" : ", leaving its later tenses empty") +
                                     "; the next line is read as a header");
                block_cut = true;
                break;
            }
            stored = true;
            if (taken_as_header) continue;
            if (auto fault = tense_line_fault(found))
                findings.add(name, lines.number(), std::string(tense_names[tense]) + ": " + *fault);
            for (const auto& form : verb.forms[here])
                if (auto fault = form_fault(form)) findings.add(name, lines.number(), *fault);
        }
        if (!stored) continue;
        if (questions.verbs == verb_pool_slots)
            findings.add(name, header_line,
                         "the drills read at most 500 verbs of a file; this one and those after it are not read");
        questions.add(verb, level);
    }
    return questions;
}

}  // namespace qu::check
