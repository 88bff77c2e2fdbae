// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_words.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace qu {
namespace {

// The samples cover the places where spelling changes: the accents in 16, 22, 23 and 26, the
// single words up to 29, the bare tens, and the three-word forms from 31 on.
TEST(NumberWords, AreTheSpanishWords) {
    struct Case {
        int number;
        const char* utf8;
    };
    const Case cases[] = {
        {0, "cero"},
        {9, "nueve"},
        {15, "quince"},
        {16, "dieciséis"},
        {17, "diecisiete"},
        {20, "veinte"},
        {21, "veintiuno"},
        {22, "veintidós"},
        {23, "veintitrés"},
        {26, "veintiséis"},
        {29, "veintinueve"},
        {30, "treinta"},
        {31, "treinta y uno"},
        {39, "treinta y nueve"},
        {40, "cuarenta"},
        {41, "cuarenta y uno"},
        {54, "cincuenta y cuatro"},
        {66, "sesenta y seis"},
        {77, "setenta y siete"},
        {80, "ochenta"},
        {99, "noventa y nueve"},
    };
    const NumberWords words = build_number_words();
    for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(words[c.number]), c.utf8) << "number " << c.number;
}

// The size in bytes equals the number of letters, because the words are held in code page 437. For
// example, "cincuenta y cuatro" takes 18 of the 20 places. A longer entry could never be typed as
// an answer.
TEST(NumberWords, EveryEntryFitsTheAnswerLine) {
    const NumberWords words = build_number_words();
    for (int n = 0; n <= 99; ++n) {
        EXPECT_FALSE(words[n].empty()) << "number " << n;
        EXPECT_LE(words[n].size(), number_answer_capacity) << "number " << n << ": " << cp437_to_utf8(words[n]);
    }
}

}  // namespace
}  // namespace qu
