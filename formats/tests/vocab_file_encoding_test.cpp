// SPDX-License-Identifier: GPL-3.0-or-later
// A list written in the accent notation, in code page 437 and in UTF-8 gives the same words.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "formats/vocab_file.h"
#include "testing/program_run.h"

namespace qu {
namespace {

// Runs the same four-pair list through the vocabulary reader in several encodings and compares the
// resulting words. words_of writes the text into a fresh virtual folder, reads pairs until the
// file ends and skips reads that give no pair. The accent notation sets the expected words, and
// the other encodings must match them.
std::vector<VocabWord> words_of(const std::string& content) {
    testing::VirtualRun run;
    run.folder.write_file("VOCTEST.DAT", content);
    auto file = TextFile::open(run.platform, "VOCTEST.DAT");
    if (!file) throw std::runtime_error("cannot open the fixture");
    std::vector<VocabWord> words;
    while (!file->at_end())
        if (auto pair = read_vocab_pair(*file)) words.push_back(make_vocab_word(*pair, "T"));
    return words;
}

TEST(VocabFileEncodings, NotationCodePage437AndUtf8GiveTheSameWords) {
    const std::string notation = "-eagle,el a'guila\r\nyear,-el an~o\r\n*to laugh,rei'r\r\nwhy?,\xA8por que'?\r\n";
    const std::string cp437 = "-eagle,el \xA0guila\r\nyear,-el a\xA4o\r\n*to laugh,re\xA1r\r\nwhy?,\xA8por qu\x82?\r\n";
    const std::string utf8 =
        "-eagle,el \xC3\xA1guila\nyear,-el a\xC3\xB1o\n*to laugh,re\xC3\xADr\nwhy?,\xC2\xBFpor qu\xC3\xA9?\n";
    auto expected = words_of(notation);
    ASSERT_EQ(expected.size(), 4u);
    // Pins one word to its code page 437 byte, since agreement between the encodings alone would
    // not show which form they agree on.
    EXPECT_EQ(expected[1].spanish, "el a\xA4o");
    // The last variant puts a byte order mark before "-eagle"; left in place, it would hide the
    // "-" and the word would lose its noun class.
    for (const std::string& other : {cp437, utf8, "\xEF\xBB\xBF" + utf8}) {
        auto words = words_of(other);
        ASSERT_EQ(words.size(), expected.size()) << other;
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].english, expected[i].english) << other;
            EXPECT_EQ(words[i].spanish, expected[i].spanish) << other;
            EXPECT_EQ(words[i].word_class, expected[i].word_class) << other;
        }
    }
}

}  // namespace
}  // namespace qu
