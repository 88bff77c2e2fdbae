// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/verb_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/accent.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using Words = std::vector<std::string>;

// A verb data file in the run's folder, opened for reading.
TextFile open_fixture(testing::VirtualRun& run, const std::string& content) {
    // The caller's run supplies both the folder written to and the platform that opens the name,
    // so the two refer to the same file.
    run.folder.write_file("FIXTURE.DAT", content);
    auto file = TextFile::open(run.platform, "FIXTURE.DAT");
    if (!file) throw std::runtime_error("cannot open the fixture");
    // The dereferenced value is an lvalue, so without the move the return would ask for a copy of
    // the open file.
    return std::move(*file);
}

// The count may be larger than the number of words stored: thirteen words on a line give count 13
// but twelve kept, so the loop stops at whichever limit comes first. A count of 0 or -1 gives an
// empty list.
Words kept_words(const DataLineWords& words, int count) {
    Words kept;
    for (int i = 0; i < count && i < static_cast<int>(max_kept_words); ++i)
        kept.push_back(words[static_cast<std::size_t>(i)]);
    return kept;
}

// The forms in person order, 0 to 5, where 4 is vosotros and 5 is ellos. An absent form shows as
// an empty string, so a tense without forms equals Words(6, "").
Words tense_of(const VerbEntry& verb, int tense) {
    Words forms;
    for (int person = 0; person < person_count; ++person) forms.push_back(verb_form(verb, tense, person));
    return forms;
}

// 26 small letters and 9 capitals make 35, the longest word the parser keeps. The five more in
// word40 must be dropped without disturbing the word after the comma.
const std::string word35 = "abcdefghijklmnopqrstuvwxyzABCDEFGHI";
const std::string word40 = word35 + "JKLMN";

// For a parsed line, words holds what is kept and may be shorter than count. For a tense row it
// holds the six person slots, whatever the count.
struct LineCase {
    std::string line;
    int count;
    Words words;
};

// A line that has characters but no words, such as a lone label or blanks, counts 0. That differs
// from the -1 of an empty line, and callers depend on the difference: the first is passed over,
// the second ends a block.
TEST(ParseDataLine, SplitsALineIntoWords) {
    const LineCase cases[] = {
        {"hablo, hablas, habla, hablamos, habla'is, hablan",
         6,
         {"hablo", "hablas", "habla", "hablamos", "habl\xA0is", "hablan"}},
        {"(pret) hable', hablaste, hablo'", 3, {"habl\x82", "hablaste", "habl\xA2"}},
        {"   (label) uno,dos", 2, {"uno", "dos"}},
        {"(comment)", 0, {}},
        {"     ", 0, {}},
        // Blanks inside and after a word belong to it; blanks and tabs before it do not.
        {"\the hablado ,\tdos", 2, {"he hablado ", "dos"}},
        // The last word is always taken; blanks and tabs at the end of a line are no word.
        {"a,b", 2, {"a", "b"}},
        {"a, b", 2, {"a", "b"}},
        {"a,", 1, {"a"}},
        {"uno, dos,  ", 2, {"uno", "dos"}},
        {"\t\t", 0, {}},
        {"(label) \t ", 0, {}},
        {word35 + ",next", 2, {word35, "next"}},
        {word40 + ",next", 2, {word35, "next"}},
        {"w1,w2,w3,w4,w5,w6,w7,w8,w9,w10,w11,w12,w13",
         13,
         {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12"}},
    };
    for (const auto& c : cases) {
        testing::VirtualRun run;
        TextFile file = open_fixture(run, c.line + "\r\n");
        DataLine words;
        const int count = parse_data_line(file, words);
        EXPECT_EQ(count, c.count) << "line: " << c.line;
        EXPECT_EQ(kept_words(words.words, count), c.words) << "line: " << c.line;
    }
}

// The same -1 stands for an empty line and for the end of the file, so the count alone cannot tell
// them apart. The empty line is still consumed, which is why the second call reaches the words.
TEST(ParseDataLine, AnEmptyLineAndTheEndGiveMinusOne) {
    testing::VirtualRun run;
    TextFile file = open_fixture(run, "\r\nuno, dos");
    DataLine words;
    EXPECT_EQ(parse_data_line(file, words), -1);
    EXPECT_EQ(parse_data_line(file, words), 2);
    EXPECT_EQ(words.words[1], "dos");  // the last line needs no line end
    EXPECT_EQ(parse_data_line(file, words), -1);
}

// Six words fill the slots in order. With five, or with seven, the fifth word goes to ellos and
// vosotros stays empty, so "hablan" lands in slot 5. Four words are too few to place and leave the
// whole tense empty.
TEST(ReadTenseRow, PlacesTheFormsByHowManyThereAre) {
    const LineCase cases[] = {
        {"(pres) hablo, hablas, habla, hablamos, habla'is, hablan",
         6,
         {"hablo", "hablas", "habla", "hablamos", "habl\xA0is", "hablan"}},
        {"hablo, hablas, habla, hablamos, hablan", 5, {"hablo", "hablas", "habla", "hablamos", "", "hablan"}},
        {"hablo, hablas, habla, hablamos, hablan, uno, dos", 7, {"hablo", "hablas", "habla", "hablamos", "", "hablan"}},
        {"hablo, hablas, habla, hablamos", 4, {"", "", "", "", "", ""}},
        // Blanks after the last comma used to make a seventh word and move ellos.
        {"hablo, hablas, habla, hablamos, habla'is, hablan,  ",
         6,
         {"hablo", "hablas", "habla", "hablamos", "habl\xA0is", "hablan"}},
    };
    for (const auto& c : cases) {
        testing::VirtualRun run;
        TextFile file = open_fixture(run, c.line + "\r\n");
        TenseForms forms;
        // Filled beforehand so that a slot the call fails to clear shows up as "stale" instead of
        // passing for an empty form.
        forms.fill("stale");
        EXPECT_EQ(read_tense_row(file, forms), c.count) << "line: " << c.line;
        EXPECT_EQ(Words(forms.begin(), forms.end()), c.words) << "line: " << c.line;
    }
}

// The rows stand in tense order, 0 for (pres) to 5 for (subj). A label is not among the words of
// its line, so it is the position of a row that decides its tense: index 2 below is the imperfect.
const std::string ser_tenses =
    "(pres) soy, eres, es, somos, sois, son\r\n"
    "(pret) fui, fuiste, fue, fuimos, fuisteis, fueron\r\n"
    "(imperf) era, eras, era, e'ramos, erais, eran\r\n"
    "(fut) sere', sera's, sera', seremos, sere'is, sera'n\r\n"
    "(cond) seri'a, seri'as, seri'a, seri'amos, seri'ais, seri'an\r\n"
    "(subj) sea, seas, sea, seamos, sea'is, sean\r\n";

// Without a usable marker at the end of the header the level is 1. An L4 followed by one more word
// does not count, although it is the twelfth and last word kept, while an L3 in fourteenth place
// does.
TEST(ReadVerbEntry, ACompleteBlockGivesTwelveAndTheLevelOfItsHeader) {
    const struct {
        std::string header;
        int level;
    } cases[] = {
        {"ser", 1},
        {"ser, to be, L3", 3},
        {"ser, to be, L4", 4},
        {"ser, to be, x9", 1},
        {"ser, to be, L", 1},
        {"ser,L2", 2},
        // The marker is the real last word, also beyond the twelve words kept.
        {"ser, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, w12, w13, L3", 3},
        {"ser, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11, L4, w13", 1},
    };
    for (const auto& c : cases) {
        testing::VirtualRun run;
        TextFile file = open_fixture(run, c.header + "\r\n" + ser_tenses);
        VerbEntry verb;
        // Starts at 0, which no case expects, so a level of 1 must have been set by the call.
        int level = 0;
        EXPECT_EQ(read_verb_entry(file, verb, level), 12) << "header: " << c.header;
        EXPECT_EQ(verb.infinitive, "ser");
        EXPECT_EQ(level, c.level) << "header: " << c.header;
        EXPECT_EQ(tense_of(verb, 2), (Words{"era", "eras", "era", "\x82ramos", "erais", "eran"}));
        EXPECT_EQ(verb_form(verb, 5, 4), "se\xA0is");
        // The header and six tense lines are all that a complete block consumes, so here nothing
        // is left.
        EXPECT_TRUE(file.at_end());
    }
}

TEST(ReadVerbEntry, PassesOverLinesWithoutWordsAndStopsABlockAtAnEmptyLine) {
    testing::VirtualRun run;
    TextFile file = open_fixture(run,
                                 "(comment)\r\n"
                                 "   \r\n"
                                 "\t \t\r\n"  // no phantom header that would shift every tense
                                 "ser, to be, L3\r\n" +
                                     ser_tenses +
                                     "\r\n"
                                     "\r\n"
                                     "oi'r, to hear, L2\r\n"
                                     "(pres) oigo, oyes, oye, oi'mos, oyen\r\n"
                                     "(pret) oi', oi'ste, oyo'\r\n"
                                     "\r\n"
                                     "dar, to give, L1\r\n"
                                     "\r\n"
                                     "ver, to see, L4\r\n"
                                     "(pres) veo, ves, ve, vemos, veis, ven");
    // One entry serves all the reads, as in a loop over a file. Forms left from the verb before
    // would therefore show up in the checks for empty tenses.
    VerbEntry verb;
    int level = 0;
    ASSERT_EQ(read_verb_entry(file, verb, level), 12);
    EXPECT_EQ(verb.infinitive, "ser");
    // Each empty line between blocks is one read that yields nothing.
    EXPECT_EQ(read_verb_entry(file, verb, level), -2);
    EXPECT_EQ(read_verb_entry(file, verb, level), -2);

    // Five words leave vosotros empty, three leave the tense empty, and the empty line
    // cuts the block; the verb is still worth storing.
    ASSERT_EQ(read_verb_entry(file, verb, level), 4);
    EXPECT_EQ(verb.infinitive, "o\xA1r");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(tense_of(verb, 0), (Words{"oigo", "oyes", "oye", "o\xA1mos", "", "oyen"}));
    // Tense 1 had a line with three words, too few to place, and tenses 2 to 5 were never reached.
    // All five must be empty although ser had filled them.
    for (int tense = 1; tense < tense_count; ++tense) EXPECT_EQ(tense_of(verb, tense), Words(6, "")) << tense;

    // A block whose first tense line is missing is not stored.
    EXPECT_EQ(read_verb_entry(file, verb, level), -2);

    // The file ends after the first tense line, which has no line end.
    ASSERT_EQ(read_verb_entry(file, verb, level), 5);
    // The read before took the header of dar together with the empty line after it, so this one
    // starts cleanly at ver.
    EXPECT_EQ(verb.infinitive, "ver");
    EXPECT_EQ(level, 4);
    EXPECT_EQ(verb_form(verb, 0, 5), "ven");
    EXPECT_EQ(verb_form(verb, 1, 0), "");
    EXPECT_TRUE(file.at_end());
}

// What a checker sees of each block: the lines it was read from, the words of each, and
// where and how it ended.
TEST(ReadVerbEntry, ReportsTheLinesOfEachBlockAndWhereItWasCut) {
    testing::VirtualRun run;
    TextFile file = open_fixture(run, "(comment)\r\nser, to be, L3\r\n" + ser_tenses + "\r\n" +
                                          "oi'r, to hear, L2\r\n(pres) oigo, oyes, oye, oi'mos, oyen\r\n"
                                          "(pret) " +
                                          word40 + ", oi'ste\r\n\r\nver, L4\r\n(pres) veo");
    VerbEntry verb;
    int level = 0;
    VerbBlockRead read;
    read_verb_entry(file, verb, level, &read);
    EXPECT_EQ(read.passed_over, 1);
    EXPECT_EQ(read.header.line, 2);
    EXPECT_EQ(read.tense_lines, 6);
    EXPECT_EQ(read.tenses[5].line, 8);
    EXPECT_FALSE(read.cut());

    read_verb_entry(file, verb, level, &read);  // the empty line between blocks
    EXPECT_FALSE(read.has_header());
    // The line number is recorded even though the line held no header, so a report can still point
    // at it.
    EXPECT_EQ(read.header.line, 9);

    read_verb_entry(file, verb, level, &read);
    EXPECT_EQ(read.header.line, 10);
    EXPECT_EQ(read.tense_words[0], 5);
    EXPECT_EQ(read.tenses[1].cut_word, word35);
    EXPECT_EQ(read.tense_lines, 3);
    EXPECT_EQ(read.tense_words[2], -1);
    EXPECT_EQ(read.tenses[2].line, 13);
    EXPECT_TRUE(read.cut());

    read_verb_entry(file, verb, level, &read);
    EXPECT_EQ(read.header.line, 14);
    EXPECT_EQ(read.tense_lines, 2);
    EXPECT_EQ(read.tenses[1].line, 0);  // the end of the file
    EXPECT_TRUE(read.cut());
}

TEST(ReadVerbEntry, AnEmptySixthTenseLineCutsTheBlock) {
    testing::VirtualRun run;
    // Cutting the text at the last label leaves five complete rows, so the empty line added next
    // stands exactly where the sixth is expected.
    const std::string five_tenses = ser_tenses.substr(0, ser_tenses.find("(subj)"));
    TextFile file = open_fixture(run, "ser, to be, L3\r\n" + five_tenses + "\r\n(subj) sea, seas\r\n");
    VerbEntry verb;
    int level = 0;
    VerbBlockRead read;
    read_verb_entry(file, verb, level, &read);
    // Six is also the count of a complete block, so tense_lines alone does not show whether a
    // block was cut. Here the sixth line read is the empty one.
    EXPECT_EQ(read.tense_lines, 6);
    EXPECT_TRUE(read.cut());
}

// Ctrl-Z, byte 1A, is the DOS mark for the end of a text file. Here it stands before the third
// tense of dar, so the block ends after two rows as if the file stopped there.
TEST(ReadVerbEntry, NothingAfterACtrlZIsRead) {
    testing::VirtualRun run;
    TextFile file = open_fixture(run, "ser, to be, L3\r\n" + ser_tenses +
                                          "\r\n"
                                          "dar, to give, L1\r\n"
                                          "(pres) doy, das, da, damos, dais, dan\r\n"
                                          "(pret) di, diste, dio, dimos, disteis, dieron\r\n"
                                          "\x1A"
                                          "(imperf) daba, dabas, daba, da'bamos, dabais, daban\r\n");
    VerbEntry verb;
    int level = 0;
    EXPECT_EQ(read_verb_entry(file, verb, level), 12);
    EXPECT_EQ(read_verb_entry(file, verb, level), -2);
    // The result is not a number of rows: dar with two rows gives 5, just as a block with one full
    // row does when the file ends after it.
    ASSERT_EQ(read_verb_entry(file, verb, level), 5);
    EXPECT_EQ(verb.infinitive, "dar");
    EXPECT_EQ(verb_form(verb, 1, 5), "dieron");
    // The imperfect after the mark must not be read, and the one ser left in the same entry must
    // be gone.
    EXPECT_EQ(tense_of(verb, 2), Words(6, ""));
    // The end is reported although bytes remain in the file after the mark.
    EXPECT_TRUE(file.at_end());
}

}  // namespace
}  // namespace qu
