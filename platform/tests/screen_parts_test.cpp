// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal/charset.h"
#include "platform/terminal/program_clock.h"
#include "platform/terminal/screen_layout.h"
#include "testing/vt_screen.h"

namespace qu {
namespace {

// The program's clock while the screen is hidden, the program stopped, or both at once.
TEST(ProgramClock, StandsStillWhileTheProgramCannotBeSeen) {
    using R = ProgramClock::Reason;
    // Steps of a case share one clock and are applied in order: time moves to `now`, the reason,
    // if there is one, is set or cleared, and the clock is read.
    struct Step {
        long long now;
        std::optional<R> reason;  // nothing: only read the clock
        bool hidden;
        long long elapsed;  // what the clock reads after the step
    };
    // The clock runs only while no reason is in force. In "stopped under the notice" it halts at
    // 100 and goes on at 400, when the second reason is cleared, so at 600 it reads 100 + 200 =
    // 300. A reason set twice is cleared by one call: "the same reason twice" goes on at 300.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"runs", {{500, {}, false, 500}, {2000, {}, false, 2000}}},
        {"notice",
         {{100, R::size_notice, true, 100},
          {900, {}, false, 100},
          {1000, R::size_notice, false, 100},
          {1500, {}, false, 600}}},
        {"stopped twice",
         {{100, R::stopped, true, 100},
          {200, R::stopped, false, 100},
          {300, R::stopped, true, 200},
          {400, R::stopped, false, 200},
          {450, {}, false, 250}}},
        {"stopped under the notice",
         {{100, R::size_notice, true, 100},
          {200, R::stopped, true, 100},
          {300, R::size_notice, false, 100},
          {400, R::stopped, false, 100},
          {600, {}, false, 300}}},
        {"the same reason twice",
         {{100, R::size_notice, true, 100},
          {200, R::size_notice, true, 100},
          {300, R::size_notice, false, 100},
          {400, {}, false, 200}}},
    };
    for (const auto& c : cases) {
        long long now = 0;
        // The lambda captures `now` by reference, so assigning to it moves the clock without any
        // real waiting. `now` is still 0 here, which makes the elapsed time equal to `now` until
        // something hides the screen.
        ProgramClock clock([&] { return now; });
        for (const Step& step : c.steps) {
            now = step.now;
            if (step.reason) clock.set_hidden(*step.reason, step.hidden);
            EXPECT_EQ(clock.elapsed_ms(), step.elapsed) << c.name << " at " << step.now;
        }
    }
}

// Half the spare space, rounded down, goes before the screen: 40 rows leave 15 spare and give 7,
// and 100 columns leave 20 and give 10. A 40-column screen is centred inside the 80-column area,
// so its last number is 10 + 20 = 30. One row or column short of 25 by 80 gives the default
// placement, even when the rest would fit.
TEST(ScreenPlacement, CentredInALargerTerminal) {
    struct Case {
        int rows, columns, width;
        ScreenPlacement placement;
    } cases[] = {
        {25, 80, 80, {true, 0, 0, 0}},
        {25, 80, 40, {true, 0, 0, 20}},
        {40, 100, 80, {true, 7, 10, 10}},
        {40, 100, 40, {true, 7, 10, 30}},
        {26, 81, 80, {true, 0, 0, 0}},
        {24, 80, 80, {}},
        {25, 79, 80, {}},
        {60, 200, 80, {true, 17, 60, 60}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place_screen(c.rows, c.columns, c.width), c.placement)
            << c.rows << "x" << c.columns << " width " << c.width;
}

// The array starts as all zeros, so an entry the copied table does not reach stays zero.
std::array<char32_t, 256> iso8859(int part) {
    std::array<char32_t, 256> characters{};
    auto table = testing::iso8859_characters(part);
    std::copy(table.begin(), table.end(), characters.begin());
    return characters;
}

// Windows-1252: printable characters where ISO-8859-1 has its C1 controls.
std::array<char32_t, 256> cp1252() {
    // The two character sets differ only in 0x80-0x9F, so the rest of the table is taken over
    // unchanged.
    auto characters = iso8859(1);
    // Indexed by the byte minus 0x80; the zeros are the bytes Windows-1252 leaves undefined, 0x81,
    // 0x8D, 0x8F, 0x90 and 0x9D.
    const char32_t high[32] = {U'€', 0,    U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š',
                               U'‹', U'Œ', 0,    U'Ž', 0,    0,    U'‘', U'’', U'“', U'”', U'•',
                               U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0,    U'ž', U'Ÿ'};
    // An undefined byte is marked as having no character, which also replaces the C1 control
    // copied from ISO-8859-1.
    for (std::size_t i = 0; i < 32; ++i) characters[0x80 + i] = high[i] ? high[i] : SingleByteCharset::no_character;
    return characters;
}

// A character the charset holds is expected as itself. Box drawing, shades, ≤ and ↑ are expected
// as a blank plus a letter of the line-drawing set, and what neither can show as a plain
// substitute, such as 'a' for α or '?' for ½.
TEST(TerminalGlyph, EightBitCharsets) {
    SingleByteCharset iso1(iso8859(1)), iso15(iso8859(15)), windows(cp1252());
    struct Case {
        std::uint8_t code;
        const SingleByteCharset* charset;
        TerminalGlyph glyph;
    } cases[] = {
        {0xA0, nullptr, {U'á', 0}},  {0xCD, nullptr, {U'═', 0}},  // UTF-8: as it is
        {0xA0, &iso1, {U'á', 0}},    {0xA4, &iso1, {U'ñ', 0}},    {0xA5, &iso15, {U'Ñ', 0}},
        {0xA8, &iso15, {U'¿', 0}},   {0xAD, &iso1, {U'¡', 0}},    {0x90, &iso1, {U'É', 0}},
        {0x81, &iso15, {U'ü', 0}},   {'Q', &iso1, {U'Q', 0}},     {0xCD, &iso1, {U' ', 'q'}},
        {0xBA, &iso1, {U' ', 'x'}},  {0xC9, &iso15, {U' ', 'l'}}, {0xBB, &iso1, {U' ', 'k'}},
        {0xC8, &iso1, {U' ', 'm'}},  {0xBC, &iso1, {U' ', 'j'}},  {0xC4, &iso1, {U' ', 'q'}},
        {0xDB, &iso1, {U' ', '0'}},  {0xB1, &iso1, {U' ', 'a'}},  {0xAB, &iso1, {U'½', 0}},
        {0xAB, &iso15, {U'?', 0}},                                // ½ is not in -15
        {0xF3, &iso1, {U' ', 'y'}},  {0x18, &iso1, {U' ', '-'}},  // ≤, ↑: the line-drawing set's
        {0x9F, &windows, {U'f', 0}},                              // ƒ is 0x83 in Windows-1252: a C1 byte, never sent
        {0xE0, &iso1, {U'a', 0}},                                 // α: the nearest plain letter
    };
    for (const auto& c : cases) {
        TerminalGlyph glyph = terminal_glyph(c.code, c.charset);
        EXPECT_EQ(glyph.character, c.glyph.character) << "code " << int(c.code);
        EXPECT_EQ(glyph.line_drawing, c.glyph.line_drawing) << "code " << int(c.code);
    }
}

// Whatever the code, an 8-bit terminal gets no byte 0x80-0x9F, which it would take for a
// control code (0x9A asks an xterm for its attributes), and no control code at all.
TEST(TerminalGlyph, NeverAControlByte) {
    for (const auto& characters : {iso8859(1), iso8859(15), cp1252()}) {
        SingleByteCharset charset(characters);
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // not end.
        for (int code = 0; code < 256; ++code) {
            TerminalGlyph glyph = terminal_glyph(static_cast<std::uint8_t>(code), &charset);
            // These go out as a letter of the line-drawing set, so their character is not looked
            // up in the charset.
            if (glyph.line_drawing) continue;
            auto byte = charset.byte(glyph.character);
            // This has to be an ASSERT: the next line dereferences the optional.
            ASSERT_TRUE(byte) << "code " << code;
            EXPECT_FALSE(*byte < 0x20 || (*byte >= 0x7F && *byte <= 0x9F)) << "code " << code << " byte " << int(*byte);
        }
    }
}

}  // namespace
}  // namespace qu
