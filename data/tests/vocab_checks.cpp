#include "vocab_checks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "console/accent.h"
#include "check/vocab_rules.h"
#include "vocab/noun_gender.h"

namespace qu::content {
namespace {

// Nouns of persons that keep their form for either sex (el or la estudiante), in accent
// notation. Shown without its article, such a noun has no single gender to answer.
const char* const common_gender_nouns[] = {
    "agente",     "artista",   "astronauta", "atleta",      "bebe'",        "cantante",   "chef",
    "ciclista",   "cliente",   "colega",     "conserje",    "contable",     "dentista",   "dependiente",
    "deportista", "economista", "electricista", "estudiante", "futbolista", "gerente", "gui'a",
    "guitarrista", "inte'rprete", "joven",   "juez",        "paciente",   "pariente",
    "periodista", "pianista",  "piloto",     "poeta",       "polici'a",     "recepcionista", "soldado",
    "taxista",    "tenista",   "testigo",    "turista",
};

bool is_mark(char ch) { return ch == '-' || ch == '*' || ch == '/'; }

// Takes the mark off `field` and returns the field; a mark replaces `mark`.
std::string unmarked_field(const std::string& field, char& mark) {
    if (field.empty() || !is_mark(field.front())) return field;
    mark = field.front();
    return field.substr(1);
}

// Whether the reader took the class the mark asks for. '/' marks an adjective: a reader
// may label it so, or take it as a pair without a label.
bool class_matches(char mark, WordClass read) {
    switch (mark) {
        case '-': return read == WordClass::noun;
        case '*': return read == WordClass::verb;
        case '/': return read == WordClass::adjective || read == WordClass::unmarked;
        default: return read == WordClass::unmarked;
    }
}

void check_field(const std::string& at, const std::string& field, const std::string& what,
                 std::vector<std::string>& problems) {
    if (auto fault = check::field_fault(field, what))
        problems.push_back(at + *fault);
    else if (field.find_first_of("()[]") != std::string::npos)
        problems.push_back(at + "the " + what + " field \"" + field +
                           "\" holds a bracket, which a learner would have to type");
}

}  // namespace

std::vector<WrittenPair> written_pairs(const DataFolder& folder, const std::string& name,
                                       std::vector<std::string>& problems) {
    std::vector<WrittenPair> pairs;
    for (const auto& line : raw_lines(folder, name, problems)) {
        if (line.text.empty()) continue;
        const std::string at = where(name, line.number);
        const auto fields = split_at_commas(line.text);
        if (fields.size() != 2) {
            problems.push_back(at + std::to_string(fields.size()) +
                               " fields instead of 2; every later pair would shift: " + line.text);
            continue;
        }
        WrittenPair pair{line.number, "", "", 0};
        pair.english = unmarked_field(fields[0], pair.mark);
        pair.spanish = unmarked_field(fields[1], pair.mark);
        check_field(at, pair.english, "English", problems);
        check_field(at, pair.spanish, "Spanish", problems);
        pairs.push_back(pair);
    }
    return pairs;
}

namespace {

std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }

// Problems of one pair's content: articles, genders, typing, the "to" of English verbs.
void check_content(const std::string& at, const WrittenPair& pair, std::vector<std::string>& problems) {
    if (auto fault = check::english_typing_fault(pair.english)) problems.push_back(at + *fault);
    if (pair.mark == '*' && !pair.english.starts_with("to "))
        problems.push_back(at + "the verb \"" + pair.english + "\" does not begin with \"to \"");
    if (pair.mark != '-') return;
    if (auto fault = check::noun_fault(pair.spanish)) problems.push_back(at + *fault);
}

// The first place a noun was shown to the gender drill, and the gender it had there.
struct FirstShown {
    std::string at;
    std::string gender;
};

// An adjective written alone in its masculine form in -o (alto) is taught with its
// feminine too: another adjective pair of the file holds alta or altas (una mujer alta).
void check_feminine_taught(const std::string& name, const std::vector<WrittenPair>& pairs,
                           std::vector<std::string>& problems) {
    std::set<std::string> adjective_words;  // display form, small letters
    for (const auto& pair : pairs)
        if (pair.mark == '/')
            for (const auto& word : words_of(lower_case(accent_to_display(pair.spanish)))) adjective_words.insert(word);
    for (const auto& pair : pairs) {
        const std::string spanish = lower_case(accent_to_display(pair.spanish));
        if (pair.mark != '/' || spanish.find(' ') != std::string::npos || !spanish.ends_with('o')) continue;
        const std::string stem = spanish.substr(0, spanish.size() - 1);
        if (!adjective_words.contains(stem + "a") && !adjective_words.contains(stem + "as"))
            problems.push_back(where(name, pair.line) + "the adjective \"" + pair.spanish +
                               "\" has no pair of the file that teaches its feminine");
    }
}

}  // namespace

std::vector<VocabPair> read_pairs(const DataFolder& folder, const std::string& name) {
    DataFolderRun data(folder);
    TextFile file = data.open(name);
    std::vector<VocabPair> pairs;
    while (!file.at_end())
        if (auto pair = read_vocab_pair(file)) pairs.push_back(*pair);
    return pairs;
}

std::vector<std::string> vocab_file_problems(const DataFolder& folder, const std::string& name) {
    std::vector<std::string> problems;
    const auto written = written_pairs(folder, name, problems);
    const auto read = read_pairs(folder, name);
    if (read.size() != written.size())
        problems.push_back(name + ": the reader takes " + std::to_string(read.size()) + " pairs, the file has " +
                           std::to_string(written.size()));
    for (std::size_t i = 0; i < std::min(read.size(), written.size()); ++i) {
        const WrittenPair& pair = written[i];
        if (read[i].english != pair.english || read[i].spanish != pair.spanish ||
            !class_matches(pair.mark, read[i].word_class)) {
            problems.push_back(where(name, pair.line) + "the reader takes \"" + read[i].english + "\" and \"" +
                               read[i].spanish + "\" from this line");
            break;  // the pairs no longer line up
        }
    }
    for (const auto& pair : written) check_content(where(name, pair.line), pair, problems);
    check_feminine_taught(name, written, problems);
    return problems;
}

std::vector<std::string> vocab_list_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    std::set<std::string> common_gender;
    for (const char* noun : common_gender_nouns) common_gender.insert(accent_to_display(noun));

    std::vector<std::string> problems;
    check::AskedOnce asked;
    std::map<std::string, FirstShown> noun_shown;  // the gender drill's question and answer
    for (const auto& name : names) {
        std::vector<std::string> ignored;  // the file's own check reports these
        for (const auto& pair : written_pairs(folder, name, ignored)) {
            const std::string at = where(name, pair.line);
            const std::string spanish = accent_to_display(pair.spanish);
            for (const auto& fault : asked.add(pair.english, pair.spanish, name, pair.line))
                problems.push_back(at + fault);
            if (pair.mark != '-' || !begins_with_article(spanish)) continue;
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
