// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the programs see it: the 15-key buffer that keys typed during a pause
// wait in, and the echoed line of the "PRESS RETURN" waits.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

std::string keys_waiting(Platform& p) {
    std::string got;
    while (p.key_pressed()) got.push_back(static_cast<char>(p.read_key()));
    return got;
}

TEST(KeyBuffer, KeysTypedDuringAPauseBeyondFifteenAreDroppedWithOneBell) {
    VirtualRun run;
    // A held Return: 30 repeats during a second's pause, then a paste during the next.
    run.backend.type_at(10, std::string(30, '\r')).type_at(150, std::string(1000, 'a'));
    std::string first, second;
    run.call([&](Platform& p) {
        p.delay_ms(1000);
        first = keys_waiting(p);
        p.delay_ms(1000);
        second = keys_waiting(p);
    });
    EXPECT_EQ(first, std::string(15, '\r'));
    EXPECT_EQ(second, std::string(15, 'a'));
    EXPECT_EQ(run.backend.overflow_bells(), 2);  // one for each pause, not one per key
}

TEST(KeyBuffer, KeysReadAsTheyComeAreNeverDropped) {
    VirtualRun run;
    std::string answer = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";  // 40 letters, pasted
    run.backend.type_at(0, answer + "\r").type_at(5, "x").press_extended(key::scan::f1);
    std::string got;
    run.call([&](Platform& p) {
        for (std::uint8_t k = p.read_key(); k != key::enter; k = p.read_key()) got.push_back(static_cast<char>(k));
        // An extended key counts as one key of the fifteen, and reads as 0 and its scan code.
        p.delay_ms(100);
        EXPECT_EQ(p.read_key(), 'x');
        EXPECT_EQ(p.read_key(), key::extended);
        EXPECT_EQ(p.read_key(), key::scan::f1);
    });
    EXPECT_EQ(got, answer);
    EXPECT_EQ(run.backend.overflow_bells(), 0);
}

TEST(KeyBuffer, ExtendedKeysCountOnceAndDiscardEmptiesTheBuffer) {
    KeyBuffer keys;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.add({key::extended, key::scan::left}));
    EXPECT_FALSE(keys.add({'a'}));
    EXPECT_TRUE(keys.take_bell());
    EXPECT_FALSE(keys.add({'b'}));
    EXPECT_FALSE(keys.take_bell());  // still the same overflow
    EXPECT_EQ(keys.take(), key::extended);
    EXPECT_FALSE(keys.add({'c'}));  // half an extended key still fills its place
    EXPECT_EQ(keys.take(), key::scan::left);
    EXPECT_TRUE(keys.add({'d'}));
    keys.clear();
    EXPECT_TRUE(keys.empty());
    for (int i = 0; i < 15; ++i) keys.add({'e'});
    EXPECT_FALSE(keys.add({'f'}));
    EXPECT_TRUE(keys.take_bell());  // a new overflow rings again
}

TEST(ReadLine, EchoStaysOnItsRowAndControlCodesAreIgnored) {
    VirtualRun run;
    // 200 letters at a prompt in column 37 of row 22, with Escape, Tab, Ctrl-A and an
    // arrow key among them.
    std::string typed = "ab\x1b\t\x01" + std::string(198, 'x');
    run.backend.type(typed.substr(0, 5)).press_extended(key::scan::left).type(typed.substr(5)).type("\r");
    std::string line;
    run.call([&](Platform& p) {
        p.screen.go_to(10, 2);
        p.screen.write("TITLE");
        p.screen.go_to(37, 22);
        line = p.read_line();
    });
    EXPECT_EQ(line, "ab" + std::string(41, 'x'));
    EXPECT_ROW(run.platform.screen, 22, std::string(36, ' ') + "ab" + std::string(41, 'x'));
    EXPECT_EQ(testing::row(run.platform.screen, 22, 80), "");  // the last column stays empty
    EXPECT_ROW(run.platform.screen, 2, "         TITLE");
    EXPECT_ROW(run.platform.screen, 23, "");
    EXPECT_EQ(run.platform.screen.cursor_row(), 23);
    EXPECT_EQ(run.platform.screen.cursor_column(), 1);
}

}  // namespace
}  // namespace qu
