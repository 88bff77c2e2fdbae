// SPDX-License-Identifier: GPL-3.0-or-later
// A verb written in the accent notation, in code page 437 and in UTF-8 gives the same forms.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "formats/verb_file.h"
#include "platform/cp437.h"
#include "testing/program_run.h"

namespace qu {
namespace {

// Checks that the way accents are stored in a data file makes no difference to the verb read from
// it. Each text is written to a fixture and read by verb_of, and its result, level, infinitive and
// forms are compared with those of the notation text. That text is first pinned to known values,
// so two equally wrong readings cannot pass as equal.
struct ReadVerb {
    VerbEntry verb;
    int level = 0;
    int result = 0;
};

// A new virtual run for each call lets the texts share one file name. A failed open throws because
// gtest's ASSERT macros need a function that returns void.
ReadVerb verb_of(const std::string& content) {
    testing::VirtualRun run;
    run.folder.write_file("QCJTEST.DAT", content);
    auto file = TextFile::open(run.platform, "QCJTEST.DAT");
    if (!file) throw std::runtime_error("cannot open the fixture");
    ReadVerb read;
    read.result = read_verb_entry(*file, read.verb, read.level);
    return read;
}

const std::string in_notation =
    "rei'r, to laugh, L2\r\n"
    "(pres) ri'o, ri'es, ri'e, rei'mos, rei's, ri'en\r\n"
    "(pret) rei', rei'ste, rio, rei'mos, rei'steis, rieron\r\n"
    "(imperf) rei'a, rei'as, rei'a, rei'amos, rei'ais, rei'an\r\n"
    "(fut) reire', reira's, reira', reiremos, reire'is, reira'n\r\n"
    "(cond) reiri'a, reiri'as, reiri'a, reiri'amos, reiri'ais, reiri'an\r\n"
    "(subj) ri'a, ri'as, ri'a, riamos, ria'is, ri'an\r\n";

// The same verb as today's editors save it: UTF-8 and LF line ends.
const std::string in_utf8 =
    "reír, to laugh, L2\n"
    "(pres) río, ríes,ríe, reímos, reís, ríen\n"
    "(pret) reí, reíste, rio, reímos, reísteis, rieron\n"
    "(imperf) reía, reías, reía, reíamos, reíais, reían\n"
    "(fut) reiré, reirás, reirá, reiremos, reiréis, reirán\n"
    "(cond) reiría, reirías, reiría, reiríamos, reiríais, reirían\n"
    "(subj) ría, rías, ría, riamos, riáis, rían\n";

TEST(VerbFileEncodings, NotationCodePage437AndUtf8GiveTheSameVerb) {
    ReadVerb expected = verb_of(in_notation);
    ASSERT_EQ(expected.result, 12);
    ASSERT_EQ(expected.verb.infinitive, "re\xA1r");
    // Both indexes count from 0: tense 5 is the (subj) row and person 4 its fifth form, so ria'is
    // must come out with á, byte A0 in code page 437.
    ASSERT_EQ(verb_form(expected.verb, 5, 4), "ri\xA0is");
    const std::string in_cp437 = utf8_to_cp437(in_utf8);
    // C3 is the lead byte of the accented letters used here in UTF-8. Were one left, the code page
    // 437 case would just repeat the UTF-8 one.
    ASSERT_EQ(in_cp437.find('\xC3'), std::string::npos);
    // The third text opens with a UTF-8 byte order mark, which must not become part of the
    // infinitive.
    for (const std::string& other : {in_cp437, in_utf8, "\xEF\xBB\xBF" + in_utf8}) {
        ReadVerb read = verb_of(other);
        EXPECT_EQ(read.result, expected.result) << other;
        EXPECT_EQ(read.level, expected.level) << other;
        EXPECT_EQ(read.verb.infinitive, expected.verb.infinitive) << other;
        for (int tense = 0; tense < tense_count; ++tense)
            for (int person = 0; person < person_count; ++person)
                EXPECT_EQ(verb_form(read.verb, tense, person), verb_form(expected.verb, tense, person))
                    << other << " tense " << tense << " person " << person;
    }
}

}  // namespace
}  // namespace qu
