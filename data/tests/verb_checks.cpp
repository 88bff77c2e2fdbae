#include "verb_checks.h"

#include <algorithm>
#include <array>
#include <map>

#include "check/verb_rules.h"
#include "console/accent.h"
#include "verbs/verb_file.h"

namespace qu::content {
namespace {

const char* const tense_names[tense_count] = {"presente", "preterito", "imperfecto",
                                              "futuro",   "condicional", "subjuntivo"};
const char* const person_names[person_count] = {"yo", "tu", "el", "nosotros", "vosotros", "ellos"};
// The pronoun that opens each form of a reflexive verb.
const char* const reflexive_pronouns[person_count] = {"me ", "te ", "se ", "nos ", "os ", "se "};

constexpr int present = 0;
constexpr int preterite = 1;
constexpr int nosotros = 3;
// The tense drill asks presente, pretérito, imperfecto and futuro, but never the nosotros
// form of the first two, which is the same in both for most verbs.
constexpr int tense_drill_tenses = 4;
bool tense_drill_asks(int tense, int person) {
    return tense < tense_drill_tenses && !(person == nosotros && (tense == present || tense == preterite));
}

// A verb block as written.
struct WrittenVerb {
    int header_line;
    std::string infinitive;
    int level;                                 // 0 when the header has no valid marker
    std::array<bool, tense_count> left_empty;  // a tense line of a single word
};

// A word as the reader keeps it: problems with its length or its blanks.
void check_word(const std::string& at, const std::string& word, const std::string& what,
                std::vector<std::string>& problems) {
    if (word.empty())
        problems.push_back(at + "an empty " + what);
    else if (word.size() > data_word_capacity)
        problems.push_back(at + what + " \"" + word + "\" is longer than 35 characters and would be cut");
    else if (is_blank_or_tab(word.back()))
        problems.push_back(at + what + " \"" + word + "\" ends with a blank, which an answer would have to carry");
}

// Checks a tense line; returns true when it holds a single word, which leaves the tense
// empty on purpose (the reader needs five words or more for a tense).
bool check_tense_line(const std::string& name, const RawLine& line, std::vector<std::string>& problems) {
    const std::string at = where(name, line.number);
    std::string forms = line.text;
    if (forms.starts_with("(")) {
        const auto close = forms.find(')');
        if (close == std::string::npos) {
            problems.push_back(at + "a label without its closing bracket");
            return false;
        }
        forms.erase(0, close + 1);
    }
    const auto fields = split_at_commas(forms);
    if (fields.size() == 1) {
        check_word(at, without_leading_blanks(fields.front()), "word", problems);
        return true;
    }
    if (auto fault = check::tense_line_fault(static_cast<int>(fields.size()))) {
        problems.push_back(at + *fault + ": " + line.text);
        return false;
    }
    for (const auto& field : fields) check_word(at, without_leading_blanks(field), "form", problems);
    return false;
}

// Checks the lines of a verb file as written and returns its blocks in order.
std::vector<WrittenVerb> written_verbs(const DataFolder& folder, const std::string& name,
                                       std::vector<std::string>& problems) {
    const auto lines = raw_lines(folder, name, problems);
    std::vector<WrittenVerb> verbs;
    std::size_t i = 0;
    while (i < lines.size()) {
        if (is_blank(lines[i].text)) {
            ++i;
            continue;
        }
        const RawLine& header = lines[i++];
        const std::string at = where(name, header.number);
        const auto fields = split_at_commas(header.text);
        WrittenVerb verb{header.number, without_leading_blanks(fields.front()), 0, {}};
        check_word(at, verb.infinitive, "infinitive", problems);
        const std::string marker = without_leading_blanks(fields.back());
        if (auto fault = check::level_marker_fault(marker, static_cast<int>(fields.size())))
            problems.push_back(at + *fault + ": " + header.text);
        else
            verb.level = marker[1] - '0';
        for (int tense = 0; tense < tense_count; ++tense, ++i) {
            if (i >= lines.size() || is_blank(lines[i].text)) {
                problems.push_back(at + "the block of " + verb.infinitive + " has " + std::to_string(tense) +
                                   " tense lines instead of 6");
                break;
            }
            verb.left_empty[static_cast<std::size_t>(tense)] = check_tense_line(name, lines[i], problems);
        }
        verbs.push_back(verb);
    }
    return verbs;
}

bool is_reflexive(const std::string& infinitive) { return infinitive.ends_with("se"); }

}  // namespace

std::vector<ReadVerb> read_verbs(const DataFolder& folder, const std::string& name) {
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    std::vector<ReadVerb> verbs;
    while (!file.at_end()) {
        ReadVerb read{};
        read.result = read_verb_entry(file, read.verb, read.level);
        if (read.result > 0) verbs.push_back(read);
    }
    return verbs;
}

std::vector<std::string> verb_file_problems(const DataFolder& folder, const std::string& name) {
    std::vector<std::string> problems;
    const auto written = written_verbs(folder, name, problems);
    const auto read = read_verbs(folder, name);
    if (read.size() != written.size())
        problems.push_back(name + ": the reader stores " + std::to_string(read.size()) + " verbs, the file has " +
                           std::to_string(written.size()) + " blocks");
    for (std::size_t i = 0; i < std::min(read.size(), written.size()); ++i) {
        const auto& [verb, level, result] = read[i];
        const WrittenVerb& block = written[i];
        const std::string at = where(name, block.header_line);
        if (verb.infinitive != accent_to_display(block.infinitive)) {
            problems.push_back(at + "the reader took \"" + in_notation(verb.infinitive) + "\" for the block of " +
                               block.infinitive);
            break;  // the blocks no longer line up
        }
        // The reader's result adds the word counts of the first and the last tense lines.
        const auto words = [&block](int tense) { return block.left_empty[static_cast<std::size_t>(tense)] ? 1 : 6; };
        const int expected = words(0) + words(tense_count - 1);
        if (result != expected)
            problems.push_back(at + "the block of " + block.infinitive + " reads as incomplete (" +
                               std::to_string(result) + " instead of " + std::to_string(expected) + ")");
        if (block.level != 0 && level != block.level)
            problems.push_back(at + block.infinitive + " reads as level " + std::to_string(level));
        for (int tense = 0; tense < tense_count; ++tense) {
            if (block.left_empty[static_cast<std::size_t>(tense)]) continue;
            for (int person = 0; person < person_count; ++person) {
                const std::string& form = verb_form(verb, tense, person);
                const std::string what = std::string(tense_names[tense]) + ", " + person_names[person];
                if (form.empty())
                    problems.push_back(at + block.infinitive + " has no form for " + what);
                else if (is_reflexive(block.infinitive) && !form.starts_with(reflexive_pronouns[person]))
                    problems.push_back(at + block.infinitive + " gives \"" + in_notation(form) + "\" for " + what +
                                       ", without its pronoun \"" + reflexive_pronouns[person] + "\"");
            }
        }
    }
    return problems;
}

std::vector<std::string> verb_list_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    struct FirstSeen {
        std::string at;
        std::string what;  // infinitive, tense and person
        int tense;
    };
    std::vector<std::string> problems;
    std::map<std::string, std::string> infinitive_at;
    std::map<std::string, FirstSeen> form_seen;  // by the form in display form
    for (const auto& name : names) {
        std::vector<std::string> ignored;  // the file's own check reports these
        const auto written = written_verbs(folder, name, ignored);
        const auto read = read_verbs(folder, name);
        for (std::size_t i = 0; i < std::min(read.size(), written.size()); ++i) {
            const std::string at = where(name, written[i].header_line);
            const VerbEntry& verb = read[i].verb;
            if (auto [seen, is_new] = infinitive_at.emplace(written[i].infinitive, at); !is_new)
                problems.push_back(at + written[i].infinitive + " is already listed at " + seen->second);
            for (int tense = 0; tense < tense_count; ++tense)
                for (int person = 0; person < person_count; ++person) {
                    const std::string& form = verb_form(verb, tense, person);
                    if (form.empty() || !tense_drill_asks(tense, person)) continue;
                    const std::string what = written[i].infinitive + ", " + tense_names[tense] + " " +
                                             person_names[person];
                    auto [seen, is_new] = form_seen.emplace(form, FirstSeen{at, what, tense});
                    if (!is_new && seen->second.tense != tense)
                        problems.push_back(at + "the tense drill would show \"" + in_notation(form) + "\" for " + what +
                                           " and for " + seen->second.what + " at " + seen->second.at);
                }
        }
    }
    return problems;
}

}  // namespace qu::content
