// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/vocab_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/program_run.h"

namespace qu {
namespace {

struct Pair {
    std::string english;
    std::string spanish;
    WordClass word_class;
    bool operator==(const Pair&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pair& pair) {
    return out << "(" << pair.english << " | " << pair.spanish << " | " << static_cast<int>(pair.word_class) << ")";
}

// Every pair that a file of `content` yields, read to its end.
std::vector<Pair> pairs_of(const std::string& content) {
    testing::VirtualRun run;
    run.folder.write_file("VOCTEST.DAT", content);
    auto file = TextFile::open(run.platform, "VOCTEST.DAT");
    if (!file) throw std::runtime_error("cannot open the fixture");
    std::vector<Pair> pairs;
    while (!file->at_end())
        if (auto pair = read_vocab_pair(*file)) pairs.push_back({pair->english, pair->spanish, pair->word_class});
    return pairs;
}

constexpr auto noun = WordClass::noun;
constexpr auto verb = WordClass::verb;
constexpr auto adjective = WordClass::adjective;
constexpr auto unmarked = WordClass::unmarked;

const std::string field35 = "abcdefghijklmnopqrstuvwxyzABCDEFGHI";
const std::string field40 = field35 + "JKLMN";

TEST(ReadVocabPair, TakesFieldsTwoAtATimeWithTheirMarks) {
    const struct {
        std::string content;
        std::vector<Pair> pairs;
    } cases[] = {
        {"house,la casa\r\n", {{"house", "la casa", unmarked}}},
        {"house, la casa\r\n", {{"house", " la casa", unmarked}}},
        {"-water,el agua\r\n*to eat,comer\r\n", {{"water", "el agua", noun}, {"to eat", "comer", verb}}},
        {"house,-la casa\r\n", {{"house", "la casa", noun}}},
        {"-house,*casa\r\n", {{"house", "casa", verb}}},
        {"-house,/casa\r\n", {{"house", "casa", adjective}}},
        {"/green,verde\r\n", {{"green", "verde", adjective}}},
        // Only the first character is a mark.
        {"--house,casa\r\n", {{"-house", "casa", noun}}},
        // The Spanish field is kept as written; display form comes later.
        {"-eagle,el a'guila\r\n", {{"eagle", "el a'guila", noun}}},
        // A line of three fields shifts the pairing; the lone last field is passed over.
        {"a,b,c\r\nd,e\r\n", {{"a", "b", unmarked}, {"c", "d", unmarked}}},
        // A field that is only a mark empties its pair.
        {"-,la casa\r\nsun,el sol\r\n", {{"sun", "el sol", unmarked}}},
        {"house,*\r\nsun,el sol\r\n", {{"sun", "el sol", unmarked}}},
        // Runs of breaks separate like one.
        {"\r\n\r\n,,sun,,,el sol\r\n\r\n,moon\r\n,la luna,,\r\n",
         {{"sun", "el sol", unmarked}, {"moon", "la luna", unmarked}}},
        {"sun,el sol", {{"sun", "el sol", unmarked}}},
        {"sun,el sol\r\n\x1A"
         "moon,la luna\r\n",
         {{"sun", "el sol", unmarked}}},
        {"sun,el s\x1Aol\r\n", {{"sun", "el s", unmarked}}},
        {"-" + field35 + ",*" + field35 + "\r\n", {{field35, field35, verb}}},
        {field40 + "," + field40 + "\r\nsun,el sol\r\n", {{field35, field35, unmarked}, {"sun", "el sol", unmarked}}},
    };
    for (const auto& c : cases) EXPECT_EQ(pairs_of(c.content), c.pairs) << "file: " << c.content;
}

// What a checker sees of each pair: the line of each field, its mark, its whole length.
TEST(ReadVocabPair, ReportsEachFieldWithItsLineMarkAndLength) {
    testing::VirtualRun run;
    run.folder.write_file("VOCTEST.DAT", "-house,la casa\r\n\r\nsun,el sol,moon\r\n*la luna," + field40 + "\n");
    auto file = TextFile::open(run.platform, "VOCTEST.DAT");
    ASSERT_TRUE(file);
    struct Seen {
        int english_line, spanish_line;
        char mark;
        std::size_t spanish_length;
    };
    const Seen expected[] = {{1, 1, '-', 7}, {3, 3, 0, 6}, {3, 4, 0, 7}, {4, 0, 0, 0}};
    for (const auto& want : expected) {
        VocabPairRead read;
        read_vocab_pair(*file, &read);
        EXPECT_EQ(read.english.line, want.english_line) << read.english.text;
        EXPECT_EQ(read.spanish.line, want.spanish_line) << read.english.text;
        EXPECT_EQ(read.english.mark, want.mark) << read.english.text;
        EXPECT_EQ(read.spanish.length, want.spanish_length) << read.english.text;
    }
    EXPECT_TRUE(file->at_end());
}

TEST(MakeVocabWord, PutsTheSpanishInDisplayForm) {
    VocabWord word = make_vocab_word({"eagle", "el a'guila", noun}, "Animals");
    EXPECT_EQ(word.english, "eagle");
    EXPECT_EQ(word.spanish, "el \xA0guila");
    EXPECT_EQ(word.word_class, noun);
    EXPECT_EQ(word.title, "Animals");
    // The English field is not converted: an apostrophe there stays as it is.
    EXPECT_EQ(make_vocab_word({"o'clock", "en punto", unmarked}, "").english, "o'clock");
}

}  // namespace
}  // namespace qu
