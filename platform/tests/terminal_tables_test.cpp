// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/utf8_decoder.h"

namespace qu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An ordinary key becomes one byte, and a key without a character becomes 0 followed by its scan
// code, so F1 is 0 59 and F10 is 0 68. The different codes for Backspace all give 8 and those for
// Enter all give 13. Accented letters come out as their code page 437 byte, and what has no DOS
// counterpart, such as € or a mouse event, gives an empty result.
TEST(KeyTranslation, CursesCodesBecomeDosKeys) {
    struct Case {
        // Tells curses key codes from characters, whose numbers can overlap.
        bool function_key;
        unsigned code;
        Bytes dos;
    } cases[] = {
        {false, 127, {8}},          {false, 8, {8}},
        {true, KEY_BACKSPACE, {8}}, {false, '\r', {13}},
        {false, '\n', {13}},        {true, KEY_ENTER, {13}},
        {true, KEY_DC, {0, 83}},    {true, KEY_IC, {0, 82}},
        {true, KEY_F(1), {0, 59}},  {true, KEY_F(10), {0, 68}},
        {true, KEY_UP, {0, 72}},    {true, KEY_DOWN, {0, 80}},
        {true, KEY_LEFT, {0, 75}},  {true, KEY_RIGHT, {0, 77}},
        {true, KEY_HOME, {0, 71}},  {true, KEY_END, {0, 79}},
        {true, KEY_PPAGE, {0, 73}}, {true, KEY_NPAGE, {0, 81}},
        {false, 27, {27}},          {false, 'a', {'a'}},
        {false, '\'', {'\''}},      {false, U'á', {160}},
        {false, U'ñ', {164}},       {false, U'Ñ', {165}},
        {false, U'É', {144}},       {false, U'ü', {129}},
        {false, U'¿', {168}},       {false, U'¡', {173}},
        {false, U'€', {}},          {true, KEY_MOUSE, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(translate_key(c.function_key, c.code), c.dos) << "code " << c.code;
}

// Every control code a terminal can send as a byte. NUL (Ctrl-Space, Ctrl-@) is the PC's
// extended key 0 3, so it never turns the key after it into a scan code.
TEST(KeyTranslation, ControlCodes) {
    for (unsigned code = 0; code < 32; ++code) {
        // A control code normally passes through as itself, for example 27 as {27}; the exceptions
        // are set below.
        Bytes expected = {static_cast<std::uint8_t>(code)};
        if (code == 0) expected = {0, 3};
        if (code == '\n' || code == '\r') expected = {13};
        EXPECT_EQ(translate_key(false, code), expected) << "code " << code;
    }
    // Delete lies outside the loop's range. The braces matter: Bytes{8} is one byte of value 8,
    // while Bytes(8) would be eight zeros.
    EXPECT_EQ(translate_key(false, 127), Bytes{8});
}

// Bytes to characters: what is not UTF-8 where it stands is dropped alone.
TEST(Utf8Decoder, ValidCharactersAndStrayBytes) {
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: without the split, the b, a and d of "bado" would become part of it.
    struct Case {
        std::string bytes;
        std::u32string characters;
    } cases[] = {
        {"s\xC3\xA1"
         "bado",
         U"sábado"},
        {"s\xE1"
         "bado",
         U"sbado"},  // a Latin-1 á
        {std::string(1000, '\xFF') + "q", U"q"},
        {"\x80\xBFx", U"x"},                                  // lone continuation bytes
        {"\xC0\xAFy\xE0\x80\xAFz", U"yz"},                    // overlong forms
        {"\xED\xA0\x80w", U"w"},                              // a surrogate
        {"\xF0\x9F\x98\x80\xF4\x90\x80\x80", U"\U0001F600"},  // past U+10FFFF: dropped
        {"\xE2\x82", U""},                                    // unfinished: nothing yet
        {"\xE2\x82\xAC", U"€"},
    };
    for (const auto& c : cases) {
        // The decoder holds a partly read character between calls, so each case needs a fresh one,
        // or the bytes left by the unfinished case would run into the next.
        Utf8Decoder decoder;
        std::u32string got;
        for (char b : c.bytes)
            if (auto ch = decoder.feed(static_cast<std::uint8_t>(b))) got += *ch;
        EXPECT_EQ(got, c.characters) << ::testing::PrintToString(c.bytes);
    }
}

// The PC and the terminal number colours differently: blue is 1 on the PC and 4 here, red 4 and 1.
// In 0x1E the background 1 becomes 4 and the foreground 14 becomes 11. With only 8 colours there
// is no 11, so it is 3 with bold.
TEST(Colours, AttributeBytesOnTerminalColours) {
    struct Case {
        std::uint8_t attribute;
        int colours;
        bool terminal_default;
        short fg, bg;
        bool bold;
    } cases[] = {
        {0x07, 256, true, 7, 0, false},   {0x87, 256, true, 7, 0, false},   // blink ignored
        {0x1E, 256, false, 11, 4, false}, {0x1E, 8, false, 3, 4, true},     // yellow on blue
        {0x70, 256, false, 0, 7, false},  {0x4F, 16, false, 15, 1, false},  // white on red
        {0x03, 8, false, 6, 0, false},
    };
    for (const auto& c : cases) {
        TerminalColour t = terminal_colour(c.attribute, c.colours);
        EXPECT_EQ(t.terminal_default, c.terminal_default) << int(c.attribute);
        // With the terminal's own colours the other fields are not compared, so the 7, 0 and false
        // in those rows are only fillers.
        if (!c.terminal_default) {
            EXPECT_EQ(t.foreground, c.fg) << int(c.attribute);
            EXPECT_EQ(t.background, c.bg) << int(c.attribute);
            EXPECT_EQ(t.bold, c.bold) << int(c.attribute);
        }
    }
}

// The text is two upper-case hex digits, background first. Refused are equal colours such as 11,
// pairs that are valid attributes but not offered such as 1E, lower case, and any length other
// than two.
TEST(StartColours, OnlyWhatTheLauncherCouldHaveWritten) {
    // The terminal's own colours and the twelve pairs of the colour dialog.
    for (const char* offered : {"07", "10", "20", "70", "01", "21", "71", "02", "12", "72", "0F", "1F", "2F"}) {
        auto parsed = parse_start_colours(offered);
        ASSERT_TRUE(parsed) << offered;
        EXPECT_EQ(start_colours_text(*parsed), offered);
    }
    for (const char* refused : {"00", "11", "22", "7F", "77", "1E", "87", "9F", "0f", "7", "107", "", " 7", "xz"})
        EXPECT_EQ(parse_start_colours(refused), std::nullopt) << refused;
    EXPECT_EQ(parse_start_colours(nullptr), std::nullopt);
}

TEST(CodePage437, BoxLettersAndRoundTrip) {
    EXPECT_EQ(cp437_to_utf8("\xC9\xCD\xBB\xBA\xC8\xBC\xCC\xB9\xCB\xCA"), "╔═╗║╚╝╠╣╦╩");
    EXPECT_EQ(cp437_to_utf8("\xA0\x82\xA1\xA2\xA3\x90\xA4\xA5\xA8\xAD"), "áéíóúÉñÑ¿¡");
    // Getting each byte back also proves that no two codes of the upper half share a character.
    for (int code = 128; code < 256; ++code)
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code))), code);
    // Codes below 32 convert to the picture the PC shows for them, not to a control character.
    EXPECT_EQ(cp437_to_unicode(1), U'☺');
    EXPECT_EQ(utf8_to_cp437("sábado"),
              "s\xA0"
              "bado");
}

}  // namespace
}  // namespace qu
