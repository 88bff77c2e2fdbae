// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that keep the vocabulary drills fair, checked on the shipped lists: a noun of two
// genders is never given to the gender drill; English that two of the Spanish answers
// translate is never asked alone; of two Spanish words that no short English tells apart,
// only one stands as an answer; and the words taken out of the lists stay out. The tables
// hold a teacher's judgement; the checks only see that the lists keep to it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/accent.h"
#include "content_files.h"
#include "testing/temp_folder.h"
#include "vocab_checks.h"

namespace qu::content {
namespace {

// Nouns whose gender depends on the meaning (el capital, money; la capital, the city) or
// on the region (el or la radio): shown without the article they have no single answer.
// In accent notation, the first word after the article.
const char* const two_gender_nouns[] = {
    "capital", "frente", "pendiente", "pendientes", "cava",   "ca'mara", "bateri'a",
    "panda",   "a'rabe", "radio",     "sarte'n",    "pijama", "pijamas",
};

// English that two Spanish answers of the lists translate (to know: saber and conocer);
// asked alone, the learner who picks the other one is marked wrong.
const char* const english_with_two_answers[] = {
    "to take",   "to know", "to think", "to ask",   "to love",   "to happen", "to try",   "to play", "to show",
    "to throw",  "to get",  "to cry",   "to lie",   "to hurt",   "to move",   "to reply", "date",    "form",
    "floor",     "home",    "bedroom",  "language", "menu",      "lunch",     "hot",      "hard",    "smart",
    "delicious", "free",    "wife",     "leather",  "tablet",    "subject",   "ticket",   "town",    "roof",
    "coach",     "fan",     "manager",  "single",   "so",        "since",     "about",    "still",   "neither",
    "for",       "finally", "you",      "you all",  "bless you", "to save",   "to spend", "to hire",
};

// Spanish words that answer the same English: at most one of each pair stands alone as
// the Spanish of a pair. In accent notation.
const struct {
    const char* one;
    const char* other;
} same_answer_pairs[] = {
    {"ser", "estar"},
    {"querer", "desear"},
    {"terminar", "acabar"},
    {"terminar", "acabar de"},
    {"permitir", "dejar"},
    {"prestar", "dejar"},
    {"contestar", "responder"},
    {"por supuesto", "desde luego"},
    {"por supuesto", "claro"},
    {"solamente", "solo"},
    {"luego", "despue's"},
    {"perdone", "perdo'n"},
    {"do'nde", "ado'nde"},
    {"listo", "inteligente"},
    {"feliz", "contento"},
    {"feliz", "alegre"},
    {"simpa'tico", "amable"},
    {"bonito", "hermoso"},
    {"temprano", "pronto"},
    {"el chico", "el nin~o"},
    {"la chica", "la nin~a"},
    {"la casa", "el hogar"},
    {"la habitacio'n", "el dormitorio"},
    {"la habitacio'n", "el cuarto"},
    {"el cuarto de ban~o", "el ban~o"},
    {"el colegio", "la escuela"},
    {"la comida", "el almuerzo"},
    {"las zapatillas de deporte", "las zapatillas"},
    {"el amigo", "la amiga"},
    {"el enfermero", "la enfermera"},
};

// Words kept out of the lists: coger, which is vulgar in much of Latin America, and words
// too rare for a beginner that were there only to feed the gender drill.
const char* const words_kept_out[] = {
    "coger",   "a'lgebra", "alga",        "cava",    "natillas", "macedonia",
    "muletas", "pincel",   "contestador", "teclear", "tronar",
};

std::vector<std::string> fairness_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    const std::set<std::string> two_genders(std::begin(two_gender_nouns), std::end(two_gender_nouns));
    const std::set<std::string> broad_english(std::begin(english_with_two_answers), std::end(english_with_two_answers));
    const std::set<std::string> kept_out(std::begin(words_kept_out), std::end(words_kept_out));

    std::vector<std::string> problems;
    std::map<std::string, std::string> answered_at;  // Spanish in display form -> "NAME:line"
    for (const auto& name : names) {
        for (const auto& [line, pair] : read_pairs_at(folder, name)) {
            const std::string at = where(name, line);
            answered_at.emplace(accent_to_display(pair.spanish), name + ":" + std::to_string(line));
            const auto words = words_of(pair.spanish);
            if (pair.word_class == WordClass::noun && words.size() >= 2 && two_genders.contains(words[1]))
                problems.push_back(at + "\"" + pair.spanish + "\" has two genders; without the noun mark" +
                                   " the gender drill does not ask it");
            if (broad_english.contains(lower_case(pair.english)))
                problems.push_back(at + "\"" + pair.english + "\" has two answers among the Spanish of the lists;" +
                                   " a longer English names the one meant");
            for (const auto& word : words_of(lower_case(pair.spanish)))
                if (kept_out.contains(word)) problems.push_back(at + "\"" + word + "\" is kept out of the lists");
        }
    }
    for (const auto& [one, other] : same_answer_pairs) {
        const auto first = answered_at.find(accent_to_display(one));
        const auto second = answered_at.find(accent_to_display(other));
        if (first != answered_at.end() && second != answered_at.end())
            problems.push_back(second->second + ": \"" + other + "\" answers the questions of \"" + one + "\" at " +
                               first->second);
    }
    return problems;
}

TEST(ShippedVocabularyFiles, AskNoQuestionWithTwoRightAnswersAndNoNounOfTwoGenders) {
    const auto problems = fairness_problems(shipped_data(), shipped_data().files("VOC"));
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// A clean first file and a second one with one planted fault on line 2; the first case
// plants nothing and must pass.
TEST(FairQuestionChecks, NameTheFileAndLineOfAPlantedFault) {
    const std::string first = "-house,la casa\r\n*to be,ser\r\n/clever,listo\r\n-boy,el chico\r\n";
    const struct {
        std::string second_line;
        std::string words;  // empty: no problem at all
    } cases[] = {
        {"capital city,la capital", ""},
        {"-capital city,la capital", "has two genders"},
        {"-earrings,los pendientes", "has two genders"},
        {"-radio,la radio", "has two genders"},
        {"-the radio,el radio", "has two genders"},
        {"*to know a fact,saber", ""},
        {"*to know,saber", "has two answers"},
        {"-Date,la fecha", "has two answers"},
        {"*to be somewhere,estar", "answers the questions of \"ser\" at VOC01.DAT:2"},
        {"-home,el hogar", "answers the questions of \"la casa\" at VOC01.DAT:1"},
        {"/intelligent,inteligente", "answers the questions of \"listo\""},
        {"-little boy,el nin~o", "answers the questions of \"el chico\""},
        {"/a clever boy,un chico inteligente", ""},
        {"*to catch the bus,coger el autobu's", "\"coger\" is kept out"},
        {"*to pick up,recoger", ""},
        {"-algebra,el a'lgebra", "\"a'lgebra\" is kept out"},
    };
    for (const auto& planted : cases) {
        testing::TempFolder folder;
        folder.write_file("VOC01.DAT", first);
        folder.write_file("VOC02.DAT", "-bread,el pan\r\n" + planted.second_line + "\r\n");
        const DataFolder data(folder.path());
        const auto problems = fairness_problems(data, data.files("VOC"));
        EXPECT_TRUE(finds_planted(problems, "VOC02.DAT:2: ", planted.words, planted.second_line));
    }
}

}  // namespace
}  // namespace qu::content
