// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

// Keys given to type_at(0) are already waiting when the program starts, and discard_keys() drops
// them. The others arrive only as the program waits for them. F1 takes two reads, a 0 and then its
// scan code 59, which is the character ';'.
TEST(VirtualBackend, ScriptedKeysArriveOneAtATimeAndTypedAheadKeysAreDiscardable) {
    VirtualRun run;
    run.backend.type_at(0, "zz").type("a").press_extended(key::scan::f1);
    std::string got;
    run.call([&](Platform& p) {
        p.discard_keys();  // takes the keys typed ahead, not those typed at the next wait
        for (int i = 0; i < 3; ++i) got.push_back(static_cast<char>(p.read_key()));
    });
    // The length is given because the text holds a NUL, at which a plain literal would be cut to
    // "a".
    EXPECT_EQ(got, std::string("a\0;", 3));
}

// Reading a key with nothing scripted throws instead of waiting for ever, and the exception's
// message includes the text on the screen.
TEST(VirtualBackend, ExhaustedScriptFailsWithTheScreen) {
    VirtualRun run;
    bool failed = false;
    try {
        run.platform.screen.write("on screen");
        run.platform.read_key();
    } catch (const ScriptExhausted& e) {
        failed = e.message.find("on screen") != std::string::npos;
    }
    EXPECT_TRUE(failed);
}

TEST(VirtualBackend, ARunThatEndsBeforeAScriptedCheckFailsNamingTheCheck) {
    // The routine reads one key and ends: the second check, after "b", never runs.
    auto read_one_key = [](Platform& p) { p.read_key(); };
    // The run is created inside the statement so that its destruction also falls within the
    // macro's watch. The macro wants exactly one failure, although two checks are left unrun here:
    // the first of them is the one named.
    EXPECT_NONFATAL_FAILURE(
        {
            VirtualRun run;
            run.backend.check([](const TextScreen&) {}).type("a\r").check([](const TextScreen&) {});
            run.backend.type("b").check([](const TextScreen&) {});
            run.call(read_one_key);
        },
        "the check scripted as number 2, after the keys \"a\\r\"");
    EXPECT_NONFATAL_FAILURE(
        {
            VirtualRun run;
            run.backend.type("a").check_during_pause([](const TextScreen&) {});
            run.run(read_one_key);
        },
        "the check during a pause scripted as number 1");
    VirtualRun every_check_runs;
    // Keys left unread are not a failure; only checks left unrun are.
    every_check_runs.backend.check([](const TextScreen&) {}).type("a").type("unread keys");
    every_check_runs.call(read_one_key);
}

TEST(VirtualBackend, ClockRunsAcrossMidnightAndWaitsForKeysStopAtTheDeadline) {
    VirtualRun run(LocalTime{2026, 12, 31, 4, 23, 59, 59, 0});
    LocalTime later{};
    bool key = true;
    run.call([&](Platform& p) {
        // The clock counts hundredths of a second, so 150 takes 23:59:59.00 to 00:00:00.50 on the
        // next day. With no key scripted, the wait ends at the deadline and returns false.
        key = p.wait_for_key_until(p.now() + 150);
        later = p.local_time();
    });
    EXPECT_FALSE(key);
    EXPECT_EQ(later.year, 2027);
    EXPECT_EQ(later.month, 1);
    EXPECT_EQ(later.day, 1);
    EXPECT_EQ(later.weekday, 5);
    EXPECT_EQ(later.second, 0);
    EXPECT_EQ(later.hundredth, 50);
}

TEST(VirtualBackend, ReadLineEchoesAndEdits) {
    VirtualRun run;
    // The backspace removes the 'b' before 'c' is typed, and Enter ends the line without becoming
    // part of it.
    run.backend.type("ab").type("\b").type("c\r");
    std::string line;
    run.call([&](Platform& p) {
        p.screen.go_to(37, 22);
        line = p.read_line();
    });
    EXPECT_EQ(line, "ac");
    // The 36 blanks are the columns before the starting column 37.
    EXPECT_EQ(testing::row(run.platform.screen, 22), std::string(36, ' ') + "ac");
    EXPECT_EQ(run.platform.screen.cursor_row(), 23);
}

}  // namespace
}  // namespace qu
