// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "console/accent.h"
#include "platform/cp437.h"

namespace qu {
namespace {

// The expected text is held as UTF-8 and compared after conversion, so the table can show the
// accents directly. "A'" stays as typed because code page 437 has É but no capital Á. In "a''" the
// first apostrophe is used up by the vowel and the second stays as an ordinary character.
TEST(AccentToDisplay, ConvertsThePairsAndNothingElse) {
    struct Case {
        const char* typed;
        const char* shown;  // UTF-8
    };
    const Case cases[] = {
        {"sa'bado", "sábado"},
        {"mie'rcoles", "miércoles"},
        {"espan~ol", "español"},
        {"EL AN~O", "EL AÑO"},
        {"A'", "A'"},
        {"E'", "É"},
        {"'a", "'a"},
        {"a''", "á'"},
        {"n~~", "ñ~"},
        {"", ""},
        {"u'ltimo i'ndice o'pera", "último índice ópera"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(accent_to_display(c.typed)), c.shown) << "typed: " << c.typed;
}

TEST(AccentToDisplay, DisplayFormComesBackUnchanged) {
    std::string shown = utf8_to_cp437("sábado");
    EXPECT_EQ(accent_to_display(shown), shown);
}

// Forty typed characters are a, an apostrophe and 38 b. Converting before the cut would give á
// plus 34 b, 35 in all, so the size of 34 tells the two orders apart.
TEST(AccentToDisplay, KeepsTheFirst35Characters) {
    std::string forty = "a'" + std::string(38, 'b');
    std::string shown = accent_to_display(forty);
    EXPECT_EQ(shown.size(), 34u);  // á plus 33 b: the cut comes before the conversion
    EXPECT_EQ(shown.front(), cp::a_acute);
}

TEST(IsWordBreak, OnlyCommaLineEndsAndCtrlZ) {
    for (char c : {',', '\n', '\r', '\x1A'}) EXPECT_TRUE(is_word_break(c)) << int(c);
    for (char c : {' ', '\t', '.', ';', 'a', '\''}) EXPECT_FALSE(is_word_break(c)) << int(c);
}

}  // namespace
}  // namespace qu
