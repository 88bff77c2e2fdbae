// SPDX-License-Identifier: GPL-3.0-or-later
// What the shipped verb files teach: levels that fit their verbs' forms, reflexive verbs
// that conjugate as their verbs, one-syllable forms without an accent; and the same checks
// shown to find a fault planted in a small file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/temp_folder.h"
#include "verb_conjugation_checks.h"

namespace qu::content {
namespace {

// Runs the three conjugation checks over the verb files of a folder, first on the shipped data,
// where no problem may appear, then on small folders with a known fault. The helpers build those
// folders from tables of correct conjugations: replaced puts a fault into one tense, with_pronouns
// makes a verb reflexive, and block writes the result as file text. Because the checks run
// together here, a sound fixture has to satisfy all three, and a fault is recognised by its
// position and wording among whatever else is reported.
std::vector<std::string> all_problems(const DataFolder& folder) {
    const auto names = folder.files("QCJ");
    auto problems = verb_level_problems(folder, names);
    for (const auto& more : reflexive_verb_problems(folder, names)) problems.push_back(more);
    for (const auto& more : one_syllable_accent_problems(folder, names)) problems.push_back(more);
    return problems;
}

// The checks get the shipped files together, because a reflexive verb and its base may stand in
// different files.
TEST(ShippedVerbFiles, PutEachVerbAtTheLevelItsFormsNameAndWriteItsFormsAsTodaysSpelling) {
    const auto problems = all_problems(shipped_data());
    EXPECT_TRUE(problems.empty()) << report(problems);
}

// Writes the header, the tense lines and an empty line, each ended by CR LF. The empty line at the
// end lets blocks be joined with + to make a file of several verbs.
std::string block(const std::string& header, const std::vector<std::string>& tenses) {
    std::string text = header + "\r\n";
    for (const auto& tense : tenses) text += tense + "\r\n";
    return text + "\r\n";
}

// Regular throughout, so it is sound at level 1. It also serves as filler for other -ar headers,
// where the check under test stops before the remaining forms matter.
const std::vector<std::string> hablar = {
    "hablo, hablas, habla, hablamos, habla'is, hablan",
    "hable', hablaste, hablo', hablamos, hablasteis, hablaron",
    "hablaba, hablabas, hablaba, habla'bamos, hablabais, hablaban",
    "hablare', hablara's, hablara', hablaremos, hablare'is, hablara'n",
    "hablari'a, hablari'as, hablari'a, hablari'amos, hablari'ais, hablari'an",
    "hable, hables, hable, hablemos, hable'is, hablen",
};
// The regular -er verb: sound at level 2, and a fault at level 1 for its ending or at level 3 for
// having no irregular form.
const std::vector<std::string> comer = {
    "como, comes, come, comemos, come'is, comen",
    "comi', comiste, comio', comimos, comisteis, comieron",
    "comi'a, comi'as, comi'a, comi'amos, comi'ais, comi'an",
    "comere', comera's, comera', comeremos, comere'is, comera'n",
    "comeri'a, comeri'as, comeri'a, comeri'amos, comeri'ais, comeri'an",
    "coma, comas, coma, comamos, coma'is, coman",
};
// Irregular from its first form, "pongo" where the regular one is "pono", so level 3 fits. It is
// also the base that ponerse is compared with.
const std::vector<std::string> poner = {
    "pongo, pones, pone, ponemos, pone'is, ponen",
    "puse, pusiste, puso, pusimos, pusisteis, pusieron",
    "poni'a, poni'as, poni'a, poni'amos, poni'ais, poni'an",
    "pondre', pondra's, pondra', pondremos, pondre'is, pondra'n",
    "pondri'a, pondri'as, pondri'a, pondri'amos, pondri'ais, pondri'an",
    "ponga, pongas, ponga, pongamos, ponga'is, pongan",
};
// With dé, which keeps its accent.
const std::vector<std::string> dar = {
    "doy, das, da, damos, dais, dan",
    "di, diste, dio, dimos, disteis, dieron",
    "daba, dabas, daba, da'bamos, dabais, daban",
    "dare', dara's, dara', daremos, dare'is, dara'n",
    "dari'a, dari'as, dari'a, dari'amos, dari'ais, dari'an",
    "de', des, de', demos, deis, den",
};

std::vector<std::string> with_pronouns(const std::vector<std::string>& tenses) {
    const char* const pronouns[] = {"me ", "te ", "se ", "nos ", "os ", "se "};
    std::vector<std::string> lines;
    for (const auto& tense : tenses) {
        std::string line = pronouns[0];
        int person = 0;
        for (char ch : tense) {
            line += ch;
            // A blank stands just between forms, so it marks where the next pronoun goes. The line
            // must hold no more than six forms with single blanks: five blanks bring `person` to
            // 5, the last pronoun.
            if (ch == ' ') line += pronouns[++person];
        }
        lines.push_back(line);
    }
    return lines;
}

// Works on its own copy, so the shared tables stay correct for the other cases.
std::vector<std::string> replaced(std::vector<std::string> tenses, int tense, const std::string& from,
                                  const std::string& to) {
    std::string& line = tenses[static_cast<std::size_t>(tense)];
    // The first match is replaced, which is why some cases include the comma to pick out a form.
    // Text that is not in the line makes find return npos, and replace then throws instead of
    // leaving the case without its fault.
    line.replace(line.find(from), from.size(), to);
    return tenses;
}

// QCJ01.DAT holds hablar, poner and dar, all sound; each case adds a second file, and the
// first case plants nothing.
TEST(VerbConjugationChecks, FindAPlantedFaultByFileAndVerb) {
    // Some blocks hold more differences than the one looked for. In the jugar case the other forms
    // are still those of hablar, but first_difference stops at "juego", where the regular form is
    // "jugo". The lavarse and cantar cases are caught by the kind of verb before their forms are
    // compared.
    const struct {
        std::string second_file;
        std::string at;
        std::string words;  // empty: no problem at all
    } cases[] = {
        {block("comer, to eat, L2", comer) + block("ponerse, to put on, L3", with_pronouns(poner)), "", ""},
        {block("jugar, to play, L1", replaced(hablar, 0, "hablo", "juego")), "QCJ02.DAT: jugar is level 1",
         "presente yo \"juego\" for \"jugo\""},
        {block("comer, to eat, L1", comer), "QCJ02.DAT: comer is level 1", "not an -ar verb"},
        {block("lavarse, to get washed, L1", with_pronouns(hablar)), "QCJ02.DAT: lavarse is level 1", "reflexive"},
        {block("cantar, to sing, L2", replaced(hablar, 0, "hablo, hablas", "canto, cantas")),
         "QCJ02.DAT: cantar is level 2", "an -ar verb"},
        {block("comer, to eat, L2", replaced(comer, 5, "coma'is", "coma's")), "QCJ02.DAT: comer is level 2",
         "subjuntivo vosotros \"coma's\" for \"coma'is\""},
        {block("comer, to eat, L3", comer), "QCJ02.DAT: comer is level 3", "all its forms are regular"},
        {block("ponerse, to put on, L3", with_pronouns(replaced(poner, 1, "puse,", "puse',"))),
         "QCJ02.DAT: ponerse gives", "preterito yo \"me puse'\" for \"me puse\", from QCJ01.DAT: poner"},
        {block("ponerse, to put on, L3", replaced(with_pronouns(poner), 0, "me pongo", "pongo")),
         "QCJ02.DAT: ponerse gives", "presente yo \"pongo\" for \"me pongo\""},
        {block("ir, to go, L3", replaced(replaced(dar, 1, "dio,", "fue',"), 1, "di,", "fui',")), "QCJ02.DAT: ir gives",
         "preterito yo \"fui'\", one syllable"},
        {block("irse, to go away, L3", with_pronouns(replaced(dar, 1, "dio,", "fue',"))), "QCJ02.DAT: irse gives",
         "preterito el \"fue'\", one syllable"},
        {block("rei'r, to laugh, L4", replaced(replaced(dar, 1, "dio,", "rio',"), 5, "deis", "ri'ais")),
         "QCJ02.DAT: rei'r gives", "preterito el \"rio'\""},
    };
    // Each case gets a new folder, so no earlier second file remains in it. A failed case shows
    // its planted text, and the loop goes on to the next.
    for (const auto& planted : cases) {
        testing::TempFolder folder;
        folder.write_file("QCJ01.DAT", block("hablar, to speak, L1", hablar) + block("poner, to put, L3", poner) +
                                           block("dar, to give, L3", dar));
        folder.write_file("QCJ02.DAT", planted.second_file);
        const auto problems = all_problems(DataFolder(folder.path()));
        EXPECT_TRUE(finds_planted(problems, planted.at, planted.words, planted.second_file));
    }
}

}  // namespace
}  // namespace qu::content
