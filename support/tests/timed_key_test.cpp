// SPDX-License-Identifier: GPL-3.0-or-later
// The timed single-key answer on the simulated clock: the countdown's pictures, the
// time-out, keys pressed in time and too late, extended keys, and splice_text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_kit.h"
#include "platform/keys.h"
#include "support/timed_key.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

TEST(SpliceText, WritesThePieceOverTheBase) {
    struct Case {
        std::string base, piece;
        int position;
        std::string expected;
    } cases[] = {
        {"abcdef", "XY", 1, "XYcdef"},  {"abcdef", "XY", 3, "abXYef"},
        {"abcdef", "XY", 6, "abcdeXY"},  // reaches past the end: longer
        {"abc", "XY", 6, "abcXY"},       // starts past the end
        {"abcdef", "", 2, "abcdef"},    {"", "XY", 1, "XY"},
        {"abcdef", "XY", 0, "XYcdef"},  // before the start counts as the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " <- " + c.piece + " at " + std::to_string(c.position));
        EXPECT_EQ(splice_text(c.base, c.piece, c.position), c.expected);
    }
}

struct Answer {
    std::uint8_t key = 99;
    Centis elapsed = -1;  // when the routine returned
    TextScreen screen;    // as the routine left it
};

// Runs the countdown with `typed` arriving `key_at` hundredths after the start (none
// when key_at is negative), with junk on row 18 so its blanking shows.
Answer answer_with(int answer_centis, Centis key_at, std::string_view typed = "f",
                   LocalTime start = testing::wednesday_morning()) {
    VirtualRun run(start);
    if (key_at >= 0) run.backend.type_at(key_at, typed);
    Answer a;
    run.call([&](Platform& p) {
        write_at(p, 2, 18, std::string(78, '#'));
        a.key = timed_key_answer(p, answer_centis);
        a.elapsed = p.now();
    });
    a.screen = run.platform.screen;
    return a;
}

// Row 17 from the countdown's first column.
std::string countdown_from(const TextScreen& s, int column) { return row(s, 17, column); }

TEST(TimedKeyAnswer, PicturesBurnDownAQuarterSecondAtATime) {
    struct Case {
        int answer_centis;
        Centis key_at;
        int column;
        std::string picture;
    } cases[] = {
        // 0.75 s counts as one second, yet the first picture already lacks the 1.
        {75, 1, 30, "0 *    seconds left"},
        {75, 39, 30, "0      seconds left"},
        {100, 1, 30, "0 * 1  seconds left"},
        {200, 1, 28, "0 * 1 * 2  seconds left"},
        // The 1 goes when 0.875 s are left, 1.125 s into 2 s (the 2 went long before).
        {200, 112, 28, "0 * 1      seconds left"},
        {200, 114, 28, "0 *        seconds left"},
        {200, 120, 28, "0 *        seconds left"},
        {300, 1, 26, "0 * 1 * 2 * 3  seconds left"},
        {300, 14, 26, "0 * 1 * 2 *    seconds left"},  // the 3 goes below 2.875 s left
        {300, 64, 26, "0 * 1 * 2      seconds left"},  // the asterisk below 2.375 s
        {300, 288, 26, "0              seconds left"},
        {400, 1, 24, "0 * 1 * 2 * 3 * 4  seconds left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer_centis) + " hundredths, key at " + std::to_string(c.key_at));
        Answer a = answer_with(c.answer_centis, c.key_at);
        EXPECT_EQ(a.key, 'f');
        EXPECT_EQ(a.elapsed, c.key_at);  // a key ends the wait at once
        EXPECT_EQ(row(a.screen, 17, 1, c.column - 1), "");
        EXPECT_EQ(countdown_from(a.screen, c.column), c.picture);
        EXPECT_EQ(row(a.screen, 18, 2, 79), "#" + std::string(75, ' ') + "##");
        EXPECT_EQ(a.screen.cursor_column(), c.column);
        EXPECT_EQ(a.screen.cursor_row(), 17);
    }
}

TEST(TimedKeyAnswer, TimeOutGivesZeroAndLeavesALateKeyWaiting) {
    VirtualRun run;
    run.backend.type_at(300, "m");
    std::uint8_t result = 99;
    std::uint8_t after = 0;
    run.call([&](Platform& p) {
        result = timed_key_answer(p, 300);
        EXPECT_EQ(p.now(), 300);
        EXPECT_TRUE(p.key_pressed());
        after = p.read_key();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(after, 'm');
    EXPECT_EQ(countdown_from(run.platform.screen, 26), "0              seconds left");
    // It sleeps from one change of the picture to the next: never more than a wake a
    // quarter second.
    EXPECT_LE(run.backend.key_waits(), 12);
}

TEST(TimedKeyAnswer, ExtendedKeyGivesZeroAndLeavesItsScanCode) {
    VirtualRun run;
    run.backend.type_at(50, std::string{'\0', static_cast<char>(key::scan::up)});
    std::uint8_t result = 99;
    std::uint8_t scan = 0;
    run.call([&](Platform& p) {
        result = timed_key_answer(p, 200);
        EXPECT_EQ(p.now(), 50);
        scan = p.read_key();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(scan, key::scan::up);
}

TEST(TimedKeyAnswer, KeyAlreadyWaitingIsReturnedUndrawn) {
    Answer a = answer_with(300, 0, "m");
    EXPECT_EQ(a.key, 'm');
    EXPECT_EQ(a.elapsed, 0);
    EXPECT_EQ(row(a.screen, 17), "");
    EXPECT_EQ(row(a.screen, 18, 2, 2), "#");
}

TEST(TimedKeyAnswer, WaitAcrossMidnightLastsItsTime) {
    LocalTime late{2026, 12, 31, 4, 23, 59, 59, 50};
    Answer a = answer_with(100, -1, "", late);
    EXPECT_EQ(a.key, 0);
    EXPECT_EQ(a.elapsed, 100);
}

}  // namespace
}  // namespace qu
