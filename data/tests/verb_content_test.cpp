// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped verb files, and the checks run on them, shown to find a planted fault by
// its file and line.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "testing/temp_folder.h"
#include "verb_checks.h"

namespace qu::content {
namespace {

// Runs the checks of the verb files over the shipped QCJ files, then over small files with faults
// planted in them. One check takes a single file, the other takes a list of names and compares
// their verbs with each other. Both hand back a list of messages, so an empty list is a pass and a
// failed expectation prints what was found. Between these, one test counts the verbs by level and
// holds the endings of levels 1 and 2 to their rules.
TEST(ShippedVerbFiles, GiveEveryVerbItsFormsPronounsAndAnExplicitLevel) {
    const auto files = shipped_data().files("QCJ");
    // Without this stop, an empty list would skip the loop and the test would pass with no file
    // checked.
    ASSERT_FALSE(files.empty()) << "no verb files in " << QUINTARO_DATA_SOURCE_DIR;
    for (const auto& name : files) {
        const auto problems = verb_file_problems(shipped_data(), name);
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

TEST(ShippedVerbFiles, ListEachInfinitiveOnceAndEachFormForOneTense) {
    // The names go in together because a repeat may lie in two different files, where a check of
    // one file cannot see it.
    const auto problems = verb_list_problems(shipped_data(), shipped_data().files("QCJ"));
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(ShippedVerbFiles, OfferEnoughVerbsAtEachLevel) {
    // Five slots let the levels 1 to 4 index the array directly; slot 0 is left out of the total
    // below.
    int per_level[5] = {};
    int reflexive = 0;
    std::vector<std::string> problems;
    for (const auto& name : shipped_data().files("QCJ")) {
        std::map<int, int> in_file;
        for (const auto& [verb, level] : read_verbs(shipped_data(), name)) {
            ++per_level[level];
            ++in_file[level];
            const std::string& infinitive = verb.infinitive;
            // Counted at whatever level the verb has, so a reflexive verb adds to this number and
            // to its level's as well.
            if (infinitive.ends_with("se")) ++reflexive;
            // A reflexive verb fails here even when it is built on an -ar verb: levantarse ends in
            // "se", so it is accepted at level 2 and reported at level 1. Levels 3 and 4 have no
            // rule for endings.
            if (level == 1 && !infinitive.ends_with("ar"))
                problems.push_back(name + ": " + infinitive + " is level 1, which holds the regular -ar verbs");
            if (level == 2 && !infinitive.ends_with("er") && !infinitive.ends_with("ir") && !infinitive.ends_with("se"))
                problems.push_back(name + ": " + infinitive +
                                   " is level 2, which holds the regular -er, -ir and reflexive verbs");
        }
        std::cout << name << ":";
        for (const auto& [level, count] : in_file) std::cout << " " << count << " verbs of level " << level;
        std::cout << "\n";
    }
    const int total = per_level[1] + per_level[2] + per_level[3] + per_level[4];
    std::cout << "verbs: " << total << " (L1 " << per_level[1] << ", L2 " << per_level[2] << ", L3 " << per_level[3]
              << ", L4 " << per_level[4] << "), reflexive " << reflexive << "\n";
    // The four minimums below add up to 50 + 40 + 70 + 35 = 195, so the total asks for at least
    // five verbs more than they do together.
    EXPECT_GE(total, 200);
    EXPECT_GE(per_level[1], 50);
    EXPECT_GE(per_level[2], 40);
    EXPECT_GE(per_level[3], 70);
    EXPECT_GE(per_level[4], 35);
    EXPECT_GE(reflexive, 20);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// A block as the files write it, with `line` put in place of one of its lines.
std::string block(const std::string& header, const std::string& tenses) { return header + "\r\n" + tenses; }

// The order and the labels matter to the cases below, which cut this text at "(pret)" to replace
// the present and at "(subj)" to drop the last line. The form hablamos stands in both the present
// and the preterite, and the case with no fault shows that one verb may repeat a form of its own.
const std::string hablar_tenses =
    "(pres) hablo, hablas, habla, hablamos, habla'is, hablan\r\n"
    "(pret) hable', hablaste, hablo', hablamos, hablasteis, hablaron\r\n"
    "(imperf) hablaba, hablabas, hablaba, habla'bamos, hablabais, hablaban\r\n"
    "(fut) hablare', hablara's, hablara', hablaremos, hablare'is, hablara'n\r\n"
    "(cond) hablari'a, hablari'as, hablari'a, hablari'amos, hablari'ais, hablari'an\r\n"
    "(subj) hable, hables, hable, hablemos, hable'is, hablen\r\n";

// Faults planted in the block of the second file, whose header is line 1; the first case
// plants nothing and must pass.
TEST(VerbChecks, NameTheFileAndLineOfAPlantedFault) {
    const std::string ver =
        "ver, to see, L3\r\n"
        "(pres) veo, ves, ve, vemos, veis, ven\r\n"
        "(pret) vi, viste, vio, vimos, visteis, vieron\r\n"
        "(imperf) vei'a, vei'as, vei'a, vei'amos, vei'ais, vei'an\r\n"
        "(fut) vere', vera's, vera', veremos, vere'is, vera'n\r\n"
        "(cond) veri'a, veri'as, veri'a, veri'amos, veri'ais, veri'an\r\n"
        "(subj) vea, veas, vea, veamos, vea'is, vean\r\n";
    const struct {
        std::string second_file;
        std::string at;
        std::string words;  // empty: no problem at all
    } cases[] = {
        {block("hablar, to speak, L1", hablar_tenses), "", ""},
        {"\r\n" + block("hablar, to speak", hablar_tenses), "QCJ02.DAT:2: ", "level marker"},
        {block("hablar, to speak, L1", hablar_tenses.substr(0, hablar_tenses.rfind("(subj)"))),
         "QCJ02.DAT:1: ", "the file ends after 5 tense lines"},
        {block("hablar, to speak, L1", "(pres) hablo, hablas, habla, hablamos, hablan\r\n" +
                                           hablar_tenses.substr(hablar_tenses.find("(pret)"))),
         "QCJ02.DAT:2: ", "5 forms"},
        {block("hablar, to speak, L1", "(pres) hablo\r\n" + hablar_tenses.substr(hablar_tenses.find("(pret)"))), "",
         ""},
        {block("ver, to see, L3", hablar_tenses), "QCJ02.DAT:1: ", "already listed at QCJ01.DAT:1"},
        {block("vestir, to dress, L3", "(pres) visto, vistes, viste, vestimos, vest'is, visten\r\n" +
                                           hablar_tenses.substr(hablar_tenses.find("(pret)"))),
         "QCJ02.DAT:1: ", "\"viste\" for vestir, presente E'l and for ver, prete'rito Tu' at QCJ01.DAT:1"},
        {block("levantarse, to get up, L2",
               "(pres) me levanto, te levantas, se levanta, nos levantamos, os levanta'is, levantan\r\n" +
                   hablar_tenses.substr(hablar_tenses.find("(pret)"))),
         "QCJ02.DAT:1: ", "without its pronoun \"se \""},
    };
    for (const auto& planted : cases) {
        // A new folder for each case, so files("QCJ") finds just the two files written here.
        testing::TempFolder folder;
        folder.write_file("QCJ01.DAT", ver);
        folder.write_file("QCJ02.DAT", planted.second_file);
        const DataFolder data(folder.path());
        // Problems of all three calls are joined, since a case may be caught by either kind of
        // check. A case with no expected words thus has to get through both files alone and the
        // two together.
        auto problems = verb_file_problems(data, "QCJ01.DAT");
        for (const auto& more : verb_file_problems(data, "QCJ02.DAT")) problems.push_back(more);
        for (const auto& more : verb_list_problems(data, data.files("QCJ"))) problems.push_back(more);
        EXPECT_TRUE(finds_planted(problems, planted.at, planted.words, planted.second_file));
    }
}

}  // namespace
}  // namespace qu::content
