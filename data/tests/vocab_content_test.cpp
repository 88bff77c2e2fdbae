// The shipped vocabulary files: one pair a line, every pair read as written, nouns with
// their article and the gender the noun drill will give them, answers a learner can type.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "console/accent.h"
#include "content_files.h"
#include "vocab/noun_gender.h"
#include "vocab/vocab_file.h"

namespace qu::content {
namespace {

// Feminine nouns that take el in the singular (display form). The gender drill's rule must
// call every one of them feminine, and must call no other noun after el feminine.
const std::set<std::string> feminine_nouns_after_el = {
    "agua",  "\xA0guila", "\xA0lgebra", "\xA0rea",  "acta",  "ala",    "alba",   "alga",   "alma",
    "alza",  "ama",       "anca",       "ancla",    "\xA0nfora", "\xA0nima", "ansia", "arca",  "aria",
    "arma",  "arpa",      "\xA0rnica",  "asa",      "asma",  "aspa",   "asta",   "\xA0gata", "aula",
    "aura",  "ave",       "haba",       "habla",    "hacha", "hada",   "hambre", "hampa",  "haya",
};

// A pair as written on its line.
struct WrittenPair {
    int line;
    std::string english;  // without its mark
    std::string spanish;  // without its mark, in accent notation
    WordClass word_class;
};

std::optional<WordClass> class_of_mark(char ch) {
    if (ch == '-') return WordClass::noun;
    if (ch == '*') return WordClass::verb;
    if (ch == '/') return WordClass::unmarked;
    return std::nullopt;
}

// Takes the mark off `field` and returns the field; a mark sets `word_class`.
std::string unmarked_field(const std::string& field, WordClass& word_class) {
    if (field.empty()) return field;
    if (auto marked = class_of_mark(field.front())) {
        word_class = *marked;
        return field.substr(1);
    }
    return field;
}

void check_field(const std::string& at, const std::string& field, const std::string& what,
                 std::vector<std::string>& problems) {
    if (field.empty())
        problems.push_back(at + "an empty " + what + " field; the pair would be passed over");
    else if (field.size() > vocab_field_capacity)
        problems.push_back(at + "the " + what + " field \"" + field + "\" is longer than 35 characters and would be cut");
    else if (is_blank_or_tab(field.front()) || is_blank_or_tab(field.back()))
        problems.push_back(at + "the " + what + " field \"" + field + "\" begins or ends with a blank");
}

// Checks the lines of a vocabulary file as written and returns its pairs in order.
std::vector<WrittenPair> written_pairs(const std::string& name, std::vector<std::string>& problems) {
    std::vector<WrittenPair> pairs;
    for (const auto& line : raw_lines(name, problems)) {
        if (line.text.empty()) continue;
        const std::string at = where(name, line.number);
        const auto fields = split_at_commas(line.text);
        if (fields.size() != 2) {
            problems.push_back(at + std::to_string(fields.size()) +
                               " fields instead of 2; every later pair would shift: " + line.text);
            continue;
        }
        WrittenPair pair{line.number, "", "", WordClass::unmarked};
        pair.english = unmarked_field(fields[0], pair.word_class);
        pair.spanish = unmarked_field(fields[1], pair.word_class);
        check_field(at, pair.english, "English", problems);
        check_field(at, pair.spanish, "Spanish", problems);
        pairs.push_back(pair);
    }
    return pairs;
}

// The pairs the drills' reader takes from a file.
std::vector<VocabPair> read_pairs(const std::string& name) {
    DataFolderRun data;
    TextFile file = data.open(name);
    std::vector<VocabPair> pairs;
    while (!file.at_end())
        if (auto pair = read_vocab_pair(file)) pairs.push_back(*pair);
    return pairs;
}

std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }

// The gender the noun drill must give a noun written with its article (display form).
char expected_gender(const std::string& spanish) {
    const std::string noun = noun_gender(spanish).noun;
    if (spanish.starts_with("el ") && feminine_nouns_after_el.contains(first_word(noun))) return feminine;
    return spanish.starts_with("la ") || spanish.starts_with("las ") ? feminine : masculine;
}

// Problems of one pair's content: articles, genders, typing, the "to" of English verbs.
void check_content(const std::string& at, const WrittenPair& pair, std::vector<std::string>& problems) {
    // A learner types through the accent notation, so a vowel and apostrophe in an
    // English answer turn into an accented letter and can never match.
    if (accent_to_display(pair.english) != pair.english.substr(0, vocab_field_capacity) ||
        pair.english.find('~') != std::string::npos)
        problems.push_back(at + "the English \"" + pair.english + "\" cannot be typed: a vowel and apostrophe, or a tilde");
    if (pair.word_class == WordClass::verb && !pair.english.starts_with("to "))
        problems.push_back(at + "the verb \"" + pair.english + "\" does not begin with \"to \"");
    if (pair.word_class != WordClass::noun) return;
    if (!begins_with_article(pair.spanish)) {
        problems.push_back(at + "the noun \"" + pair.spanish + "\" lacks its article (el, la, los, las)");
        return;
    }
    const std::string spanish = accent_to_display(pair.spanish);
    const char rule = noun_gender(spanish).gender;
    const char expected = expected_gender(spanish);
    if (rule != expected)
        problems.push_back(at + "the gender drill would call \"" + pair.spanish + "\" " +
                           (rule == feminine ? "feminine" : "masculine") + (expected == feminine
                                                                                  ? "; it is a feminine noun that takes el"
                                                                                  : "; it is masculine"));
}

TEST(ShippedVocabularyFiles, ReadAsWrittenWithArticlesGendersAndTypableAnswers) {
    const auto files = shipped_files("VOC");
    ASSERT_FALSE(files.empty()) << "no vocabulary files in " << QUINTARO_DATA_SOURCE_DIR;
    for (const auto& name : files) {
        std::vector<std::string> problems;
        const auto written = written_pairs(name, problems);
        const auto read = read_pairs(name);
        if (read.size() != written.size())
            problems.push_back(name + ": the reader takes " + std::to_string(read.size()) + " pairs, the file has " +
                               std::to_string(written.size()));
        for (std::size_t i = 0; i < std::min(read.size(), written.size()); ++i) {
            const WrittenPair& pair = written[i];
            if (read[i].english != pair.english || read[i].spanish != pair.spanish ||
                read[i].word_class != pair.word_class) {
                problems.push_back(where(name, pair.line) + "the reader takes \"" + read[i].english + "\" and \"" +
                                   read[i].spanish + "\" from this line");
                break;  // the pairs no longer line up
            }
        }
        std::map<std::string, int> english_lines;
        std::map<std::string, int> spanish_lines;
        for (const auto& pair : written) {
            const std::string at = where(name, pair.line);
            check_content(at, pair, problems);
            if (auto [seen, is_new] = english_lines.emplace(pair.english, pair.line); !is_new)
                problems.push_back(at + "the English \"" + pair.english + "\" is already on line " +
                                   std::to_string(seen->second));
            if (auto [seen, is_new] = spanish_lines.emplace(accent_to_display(pair.spanish), pair.line); !is_new)
                problems.push_back(at + "the Spanish \"" + pair.spanish + "\" is already on line " +
                                   std::to_string(seen->second));
        }
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

TEST(ShippedVocabularyFiles, OfferEnoughPairsNounsAndVerbs) {
    int pairs = 0;
    int nouns = 0;
    int verbs = 0;
    std::set<std::string> feminine_after_el;  // nouns, by their first word
    std::set<std::string> masculine_in_a;
    std::set<std::string> feminine_not_in_a;
    for (const auto& name : shipped_files("VOC")) {
        int file_nouns = 0;
        int file_verbs = 0;
        const auto read = read_pairs(name);
        for (const auto& pair : read) {
            if (pair.word_class == WordClass::verb) ++file_verbs;
            if (pair.word_class != WordClass::noun) continue;
            ++file_nouns;
            const std::string spanish = accent_to_display(pair.spanish);
            if (!begins_with_article(spanish)) continue;
            const NounGender gender = noun_gender(spanish);
            const std::string word = first_word(gender.noun);
            const bool singular = spanish.starts_with("el ") || spanish.starts_with("la ");
            if (spanish.starts_with("el ") && gender.gender == feminine) feminine_after_el.insert(word);
            if (singular && gender.gender == masculine && word.ends_with('a')) masculine_in_a.insert(gender.noun);
            if (singular && gender.gender == feminine && !word.ends_with('a') && !spanish.starts_with("el "))
                feminine_not_in_a.insert(gender.noun);
        }
        std::cout << name << ": " << read.size() << " pairs, " << file_nouns << " nouns, " << file_verbs
                  << " verbs\n";
        pairs += static_cast<int>(read.size());
        nouns += file_nouns;
        verbs += file_verbs;
    }
    std::cout << "pairs " << pairs << ", nouns " << nouns << ", verbs " << verbs
              << "; distinct feminine nouns after el " << feminine_after_el.size() << ", masculine nouns in -a "
              << masculine_in_a.size() << ", feminine nouns not in -a " << feminine_not_in_a.size() << "\n";
    EXPECT_GE(pairs, 1200);
    EXPECT_GE(nouns, 700);
    EXPECT_GE(verbs, 200);
    EXPECT_GE(feminine_after_el.size(), 25u);
    EXPECT_GE(masculine_in_a.size(), 20u);
    EXPECT_GE(feminine_not_in_a.size(), 10u);
}

}  // namespace
}  // namespace qu::content
