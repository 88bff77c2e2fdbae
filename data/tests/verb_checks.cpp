// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_checks.h"

#include <algorithm>
#include <array>
#include <map>

#include "check/verb_file_check.h"
#include "formats/verb_file.h"
#include "formats/verb_limits.h"
#include "formats/verb_names.h"

namespace qu::content {

// Checks verb files one at a time for how they are written and several together for clashes
// between them. Both paths run the programs' block checker with a callback that receives each verb
// it hands over, with the block's header line for the message. The single-file path keeps the
// checker's findings and adds the raw text and pronoun problems; the path over several files drops
// the findings and compares infinitives and forms across the whole list. The pronoun table is
// indexed by person and is shared with the conjugation checks.
const char* const reflexive_pronouns[person_count] = {"me ", "te ", "se ", "nos ", "os ", "se "};

bool is_reflexive(const std::string& infinitive) { return infinitive.ends_with("se"); }

namespace {

// "presente, Yo" as a message names a form, in accent notation.
std::string form_name(int tense, int person) {
    return in_notation(tense_names[static_cast<std::size_t>(tense)]) + " " +
           in_notation(person_labels[static_cast<std::size_t>(person)]);
}

// A verb the drills store, with the line of its header.
struct VerbAt {
    int header_line;
    VerbEntry verb;
};

// Goes through the checker rather than read_verbs because the callback also supplies the header
// line, which the messages of verb_list_problems need.
std::vector<VerbAt> stored_verbs(const DataFolder& folder, const std::string& name) {
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    check::Findings ignored;  // the file's own check reports these
    std::vector<VerbAt> verbs;
    check::check_verb_file(file, name, ignored, [&](const VerbBlockRead& read, const VerbEntry& verb, int) {
        verbs.push_back({read.header.line, verb});
    });
    return verbs;
}

// Every tense a reflexive verb gives opens each form with its pronoun.
void check_pronouns(const std::string& at, const VerbEntry& verb, std::vector<std::string>& problems) {
    if (!is_reflexive(verb.infinitive)) return;
    for (int tense = 0; tense < tense_count; ++tense)
        for (int person = 0; person < person_count; ++person) {
            const std::string& form = verb_form(verb, tense, person);
            // The pronoun's trailing blank is part of the match, so "sea" does not pass as opening
            // with "se ". An empty form is one the file does not give, and is skipped.
            if (!form.empty() && !form.starts_with(reflexive_pronouns[person]))
                problems.push_back(at + in_notation(verb.infinitive) + " gives \"" + in_notation(form) + "\" for " +
                                   form_name(tense, person) + ", without its pronoun \"" + reflexive_pronouns[person] +
                                   "\"");
        }
}

}  // namespace

std::vector<ReadVerb> read_verbs(const DataFolder& folder, const std::string& name) {
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    std::vector<ReadVerb> verbs;
    while (!file.at_end()) {
        // A fresh entry for each read keeps what one block left behind out of the next. A result
        // of zero or less adds no verb.
        ReadVerb read{};
        if (read_verb_entry(file, read.verb, read.level) > 0) verbs.push_back(read);
    }
    return verbs;
}

std::vector<std::string> verb_file_problems(const DataFolder& folder, const std::string& name) {
    std::vector<std::string> problems;
    // The returned lines are dropped; the call is made for the problems it appends.
    raw_lines(folder, name, problems);
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    check::Findings findings;
    check::check_verb_file(file, name, findings, [&](const VerbBlockRead& read, const VerbEntry& verb, int) {
        check_pronouns(where(name, read.header.line), verb, problems);
    });
    // The file is closed in the findings before they are listed. They come after the raw text and
    // pronoun problems in the result.
    findings.close_file(name);
    for (const auto& finding : findings.list()) problems.push_back(check::format_finding(finding));
    return problems;
}

std::vector<std::string> verb_list_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    struct FirstSeen {
        std::string at;
        std::string what;  // infinitive, tense and person
        int tense;
    };
    std::vector<std::string> problems;
    // Both maps outlive the loop over the files, so a clash is found across files as well as
    // within one. Since emplace keeps the first entry, a third listing of an infinitive also
    // points to the first.
    std::map<std::string, std::string> infinitive_at;
    std::map<std::string, FirstSeen> form_seen;  // by the form in display form
    for (const auto& name : names)
        for (const auto& [line, verb] : stored_verbs(folder, name)) {
            const std::string at = where(name, line);
            const std::string infinitive = in_notation(verb.infinitive);
            if (auto [seen, is_new] = infinitive_at.emplace(infinitive, at); !is_new)
                problems.push_back(at + infinitive + " is already listed at " + seen->second);
            for (int tense = 0; tense < tense_count; ++tense)
                for (int person = 0; person < person_count; ++person) {
                    const std::string& form = verb_form(verb, tense, person);
                    if (form.empty() || !tense_drill_asks(tense, person)) continue;
                    const std::string what = infinitive + ", " + form_name(tense, person);
                    auto [seen, is_new] = form_seen.emplace(form, FirstSeen{at, what, tense});
                    // A form repeated within one tense is no clash: "hablaba" is imperfect for
                    // both yo and el. "hablamos" is present and preterite, so it is reported if
                    // the drill asks for both.
                    if (!is_new && seen->second.tense != tense)
                        problems.push_back(at + "the tense drill would show \"" + in_notation(form) + "\" for " + what +
                                           " and for " + seen->second.what + " at " + seen->second.at);
                }
        }
    return problems;
}

}  // namespace qu::content
