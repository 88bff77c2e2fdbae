// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped vocabulary files, and the checks run on them, shown to find a planted fault
// by its file and line.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "console/accent.h"
#include "formats/noun_gender.h"
#include "testing/temp_folder.h"
#include "vocab_checks.h"

namespace qu::content {
namespace {

// Runs the checks of the vocabulary files over the shipped VOC files, counts what those files
// offer, and then plants faults in small files to see them reported. Problems come back as a list
// of messages, from a check of one file and from a check that compares the pairs of several files.
// The counting test reads the pairs itself and sorts the nouns by the gender the drill's own
// noun_gender gives them.
std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }

TEST(ShippedVocabularyFiles, ReadAsWrittenWithArticlesGendersAndTypableAnswers) {
    const auto files = shipped_data().files("VOC");
    // With no files the loop below would check nothing and still pass, so the test stops here.
    ASSERT_FALSE(files.empty()) << "no vocabulary files in " << QUINTARO_DATA_SOURCE_DIR;
    for (const auto& name : files) {
        const auto problems = vocab_file_problems(shipped_data(), name);
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

TEST(ShippedVocabularyFiles, AskEachTextOnceWithOneAnswerAndNoNounOfCommonGender) {
    // One call with all the names: the record of texts already asked and of genders already shown
    // lives inside that call, so separate calls would miss a repeat across files.
    const auto problems = vocab_list_problems(shipped_data(), shipped_data().files("VOC"));
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(ShippedVocabularyFiles, OfferEnoughPairsNounsAndVerbs) {
    int pairs = 0;
    int nouns = 0;
    int verbs = 0;
    int adjectives = 0;
    // These three sets hold the nouns whose article or ending misleads about the gender. Being
    // sets, they count distinct nouns however many pairs use them.
    std::set<std::string> feminine_after_el;  // nouns, by their first word
    std::set<std::string> masculine_in_a;
    std::set<std::string> feminine_not_in_a;
    for (const auto& name : shipped_data().files("VOC")) {
        int file_nouns = 0;
        int file_verbs = 0;
        int file_adjectives = 0;
        const auto read = read_pairs(shipped_data(), name);
        for (const auto& pair : read) {
            if (pair.word_class == WordClass::verb) ++file_verbs;
            if (pair.word_class == WordClass::adjective) ++file_adjectives;
            // Verbs and adjectives are counted above this line, because everything below it is for
            // nouns alone.
            if (pair.word_class != WordClass::noun) continue;
            ++file_nouns;
            const std::string spanish = accent_to_display(pair.spanish);
            // A noun without an article still counts as a noun, but it has nothing to read a
            // gender from.
            if (!begins_with_article(spanish)) continue;
            const NounGender gender = noun_gender(spanish);
            // A noun of one word has no space, so find gives npos and first_word returns it whole.
            const std::string word = first_word(gender.noun);
            const bool singular = spanish.starts_with("el ") || spanish.starts_with("la ");
            // Kept by first word, so el agua and a longer noun that begins with agua count once.
            // The two sets below test the first word but keep the whole noun, so there the longer
            // noun counts separately.
            if (spanish.starts_with("el ") && gender.gender == feminine) feminine_after_el.insert(word);
            // Plural articles are left out by the singular test. A final accented a is not the
            // plain letter 'a', so such a noun is not counted here.
            if (singular && gender.gender == masculine && word.ends_with('a')) masculine_in_a.insert(gender.noun);
            // Nouns after el are excluded, or a feminine one such as el hambre could count in two
            // sets.
            if (singular && gender.gender == feminine && !word.ends_with('a') && !spanish.starts_with("el "))
                feminine_not_in_a.insert(gender.noun);
        }
        std::cout << name << ": " << read.size() << " pairs, " << file_nouns << " nouns, " << file_verbs << " verbs, "
                  << file_adjectives << " labelled adjectives\n";
        pairs += static_cast<int>(read.size());
        nouns += file_nouns;
        verbs += file_verbs;
        adjectives += file_adjectives;
    }
    std::cout << "pairs " << pairs << ", nouns " << nouns << ", verbs " << verbs << ", labelled adjectives "
              << adjectives << "; distinct feminine nouns after el " << feminine_after_el.size()
              << ", masculine nouns in -a " << masculine_in_a.size() << ", feminine nouns not in -a "
              << feminine_not_in_a.size() << "\n";
    // The first three minimums count pairs, repeats included, and the last three count distinct
    // nouns. Labelled adjectives are printed above but have no minimum.
    EXPECT_GE(pairs, 1200);
    EXPECT_GE(nouns, 700);
    EXPECT_GE(verbs, 200);
    EXPECT_GE(feminine_after_el.size(), 8u);
    EXPECT_GE(masculine_in_a.size(), 15u);
    EXPECT_GE(feminine_not_in_a.size(), 10u);
}

// Two small files, each fault planted on line 2 of the second one; the first case plants
// nothing and must pass.
TEST(VocabularyChecks, NameTheFileAndLineOfAPlantedFault) {
    const std::string first =
        "-house,la casa\r\n-water,el agua\r\n/tall,alto\r\n/a tall woman,una mujer alta\r\n*to eat,comer\r\n";
    // The bajo case fails since neither "baja" nor "bajas" is in its file, while las chicas bajas
    // passes because the rule looks at adjectives of one word. The cases with House and Tall show
    // that capitals do not make an English text a different question.
    const struct {
        std::string second_line;
        std::string words;  // empty: no problem at all
    } cases[] = {
        {"-dog,el perro", ""},
        {"/a red skirt,una falda roja", ""},
        {"/short,bajo", "teaches its feminine"},
        {"/the short girls,las chicas bajas", ""},
        {"-brim (of a hat),el ala", "bracket"},
        {"-rubbish,basura", "lacks its article"},
        {"-anchor,el ancla", "gender drill would call"},
        {"-eagle,el a'guila,-hawk", "the lone last field \"hawk\""},
        {"-sun ,el sol", "blank"},
        {"*eat,comer", "does not begin with \"to \""},
        {"o'clock,en punto", "cannot be typed"},
        {"-house,la casa", "is already at VOC01.DAT:1"},
        {"-the house,la casa", "expects \"the house\" here and \"house\" at VOC01.DAT:1"},
        {"-House,el hogar", "expects \"el hogar\" here and \"la casa\" at VOC01.DAT:1"},
        {"Tall,alta", "expects"},
        {"-student,el estudiante", "common gender"},
        {"-the police,la polici'a", "common gender"},
        {"-the waters,el agua", "\"water\" at VOC01.DAT:2"},
    };
    for (const auto& planted : cases) {
        testing::TempFolder folder;
        folder.write_file("VOC01.DAT", first);
        folder.write_file("VOC02.DAT", "-bread,el pan\r\n" + planted.second_line + "\r\n");
        const DataFolder data(folder.path());
        // Both kinds of check run for each case: brackets and a missing "to" are seen in one file
        // alone, repeated texts and nouns of common gender by the list check.
        auto problems = vocab_file_problems(data, "VOC01.DAT");
        for (const auto& more : vocab_file_problems(data, "VOC02.DAT")) problems.push_back(more);
        for (const auto& more : vocab_list_problems(data, data.files("VOC"))) problems.push_back(more);
        EXPECT_TRUE(finds_planted(problems, "VOC02.DAT:2: ", planted.words, planted.second_line));
    }
}

// A noun shown to the gender drill once as masculine and once as feminine, in two files.
TEST(VocabularyChecks, NameBothPlacesOfANounShownForBothGenders) {
    testing::TempFolder folder;
    folder.write_file("VOC01.DAT", "-comet,el cometa\r\n");
    folder.write_file("VOC02.DAT", "-bread,el pan\r\n-kite,la cometa\r\n");
    const DataFolder data(folder.path());
    // The first file's el cometa is stored as masculine, and la cometa then finds the noun
    // "cometa" already there with the other gender. The report goes to the pair read second, so
    // the expected text needs VOC01.DAT to be listed first. The English and the Spanish texts all
    // differ, which leaves the gender as the only clash.
    const auto problems = vocab_list_problems(data, data.files("VOC"));
    EXPECT_TRUE(reports(problems, "VOC02.DAT:2: ", "shows \"cometa\" as feminine here and as masculine at VOC01.DAT:1"))
        << report(problems);
}

}  // namespace
}  // namespace qu::content
