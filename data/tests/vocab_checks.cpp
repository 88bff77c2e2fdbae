// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab_checks.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "check/vocab_file_check.h"
#include "check/vocab_rules.h"
#include "console/accent.h"
#include "formats/noun_gender.h"

namespace qu::content {
namespace {

// Nouns of persons that keep their form for either sex (el or la estudiante), in accent
// notation. Shown without its article, such a noun has no single gender to answer.
const char* const common_gender_nouns[] = {
    "agente",        "artista",    "astronauta", "atleta",     "bebe'",    "cantante",    "chef",        "ciclista",
    "cliente",       "colega",     "conserje",   "contable",   "dentista", "dependiente", "deportista",  "economista",
    "electricista",  "estudiante", "futbolista", "gerente",    "gui'a",    "guitarrista", "inte'rprete", "joven",
    "juez",          "paciente",   "pariente",   "periodista", "pianista", "piloto",      "poeta",       "polici'a",
    "recepcionista", "soldado",    "taxista",    "tenista",    "testigo",  "turista",
};

// The fields of a pair a learner must type back: brackets would have to be typed too.
void check_brackets(const std::string& at, const VocabPair& pair, std::vector<std::string>& problems) {
    for (const auto& [field, what] : {std::pair{&pair.english, "English"}, std::pair{&pair.spanish, "Spanish"}})
        if (field->find_first_of("()[]") != std::string::npos)
            problems.push_back(at + "the " + what + " field \"" + *field +
                               "\" holds a bracket, which a learner would have to type");
}

// The checker's findings of one file, as problems.
void add_findings(const check::Findings& findings, std::vector<std::string>& problems) {
    for (const auto& finding : findings.list()) problems.push_back(check::format_finding(finding));
}

std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }

// The "to" of English verbs, which the instructions promise.
void check_verb_english(const std::string& at, const VocabPair& pair, std::vector<std::string>& problems) {
    if (pair.word_class == WordClass::verb && !pair.english.starts_with("to "))
        problems.push_back(at + "the verb \"" + pair.english + "\" does not begin with \"to \"");
}

// The first place a noun was shown to the gender drill, and the gender it had there.
struct FirstShown {
    std::string at;
    std::string gender;
};

// An adjective written alone in its masculine form in -o (alto) is taught with its
// feminine too: another adjective pair of the file holds alta or altas (una mujer alta).
void check_feminine_taught(const std::string& name, const std::vector<PairAt>& pairs,
                           std::vector<std::string>& problems) {
    std::set<std::string> adjective_words;  // display form, small letters
    for (const auto& [line, pair] : pairs)
        if (pair.word_class == WordClass::adjective)
            for (const auto& word : words_of(lower_case(accent_to_display(pair.spanish)))) adjective_words.insert(word);
    for (const auto& [line, pair] : pairs) {
        const std::string spanish = lower_case(accent_to_display(pair.spanish));
        if (pair.word_class != WordClass::adjective || spanish.find(' ') != std::string::npos ||
            !spanish.ends_with('o'))
            continue;
        const std::string stem = spanish.substr(0, spanish.size() - 1);
        if (!adjective_words.contains(stem + "a") && !adjective_words.contains(stem + "as"))
            problems.push_back(where(name, line) + "the adjective \"" + pair.spanish +
                               "\" has no pair of the file that teaches its feminine");
    }
}

}  // namespace

std::vector<VocabPair> read_pairs(const DataFolder& folder, const std::string& name) {
    std::vector<VocabPair> pairs;
    for (auto& [line, pair] : read_pairs_at(folder, name)) pairs.push_back(std::move(pair));
    return pairs;
}

std::vector<PairAt> read_pairs_at(const DataFolder& folder, const std::string& name) {
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    std::vector<PairAt> pairs;
    while (!file.at_end()) {
        VocabPairRead read;
        if (auto pair = read_vocab_pair(file, &read)) pairs.push_back({read.english.line, std::move(*pair)});
    }
    return pairs;
}

std::vector<std::string> vocab_file_problems(const DataFolder& folder, const std::string& name) {
    std::vector<std::string> problems;
    raw_lines(folder, name, problems);
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    check::Findings findings;
    std::vector<PairAt> pairs;
    check::check_vocab_file(file, name, findings, [&](const VocabPairRead& read, const VocabPair& pair) {
        const std::string at = where(name, read.english.line);
        check_brackets(at, pair, problems);
        check_verb_english(at, pair, problems);
        pairs.push_back({read.english.line, pair});
    });
    findings.close_file(name);
    add_findings(findings, problems);
    check_feminine_taught(name, pairs, problems);
    return problems;
}

std::vector<std::string> vocab_list_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    std::set<std::string> common_gender;
    for (const char* noun : common_gender_nouns) common_gender.insert(accent_to_display(noun));

    std::vector<std::string> problems;
    check::AskedOnce asked;
    std::map<std::string, FirstShown> noun_shown;  // the gender drill's question and answer
    for (const auto& name : names) {
        for (const auto& [line, pair] : read_pairs_at(folder, name)) {
            const std::string at = where(name, line);
            const std::string spanish = accent_to_display(pair.spanish);
            for (const auto& fault : asked.add(pair.english, pair.spanish, name, line))
                problems.push_back(at + fault.text);
            if (pair.word_class != WordClass::noun || !begins_with_article(spanish)) continue;
            const NounGender shown = noun_gender(spanish);
            if (common_gender.contains(first_word(shown.noun))) {
                problems.push_back(at + "\"" + pair.spanish + "\" is a noun of common gender;" +
                                   " without the noun mark the gender drill passes it over");
                continue;
            }
            const std::string gender = shown.gender == feminine ? "feminine" : "masculine";
            if (auto [first, is_new] = noun_shown.emplace(shown.noun, FirstShown{at, gender});
                !is_new && first->second.gender != gender)
                problems.push_back(at + "the gender drill shows \"" + in_notation(shown.noun) + "\" as " + gender +
                                   " here and as " + first->second.gender + " at " + first->second.at);
        }
    }
    return problems;
}

}  // namespace qu::content
