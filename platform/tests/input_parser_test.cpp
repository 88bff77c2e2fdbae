// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <curses.h>

#include "platform/terminal/input_parser.h"

namespace qu {
namespace {

// What arrives: characters, each with the millisecond it was read at.
struct Arrival {
    std::u32string characters;
    long long at_ms;
};

std::vector<KeySequence> known_keys() {
    return {{"\033[D", KEY_LEFT}, {"\033OD", KEY_LEFT},  {"\033[A", KEY_UP},    {"\033[3~", KEY_DC},
            {"\033OP", KEY_F(1)}, {"\033[[A", KEY_F(1)}, {"\033[15~", KEY_F(5)}};
}

// Feeds the arrivals and then lets a second pass, as the waits do; the keys made.
std::vector<TerminalKey> parse(const std::vector<Arrival>& arrivals, EscapeTiming timing = {}) {
    InputParser parser(known_keys(), timing);
    std::vector<TerminalKey> keys;
    long long last = 0;
    for (const Arrival& a : arrivals) {
        parser.expire(a.at_ms, keys);
        for (char32_t ch : a.characters) parser.feed(ch, a.at_ms, keys);
        last = a.at_ms;
    }
    parser.expire(last + 1000, keys);
    return keys;
}

std::string show(const std::vector<TerminalKey>& keys) {
    std::string text;
    for (const auto& k : keys) text += (k.function_key ? "F" : "c") + std::to_string(k.code) + " ";
    return text;
}

constexpr TerminalKey left{true, static_cast<unsigned>(KEY_LEFT)};
constexpr TerminalKey esc{false, 27};
TerminalKey ch(char32_t c) { return {false, static_cast<unsigned>(c)}; }

// Keys whose bytes come slowly still act as the key, up to 300 ms between bytes.
TEST(InputParser, KnownKeysWhateverTheirBytesTiming) {
    struct Case {
        const char* name;
        std::vector<Arrival> arrivals;
        std::vector<TerminalKey> keys;
    } cases[] = {
        {"at once", {{U"ab\033[Dc", 0}}, {ch('a'), ch('b'), left, ch('c')}},
        {"Esc [ then D 50 ms later", {{U"\033[", 0}, {U"D", 50}}, {left}},
        {"each byte 250 ms apart", {{U"\033", 0}, {U"O", 90}, {U"D", 340}}, {left}},
        {"the rest 300 ms after Esc [",
         {{U"\033[", 0}, {U"3", 300}, {U"~", 600}},
         {{true, static_cast<unsigned>(KEY_DC)}}},
        {"Linux console F1", {{U"\033[[A", 0}}, {{true, static_cast<unsigned>(KEY_F(1))}}},
        {"F5, two digits", {{U"\033[15~", 0}}, {{true, static_cast<unsigned>(KEY_F(5))}}},
        // The Esc waited its moment and counted; the [ D that follows soon after is still
        // the arrow key, never typing.
        {"[ D 200 ms after a lone Esc", {{U"x\033", 0}, {U"[D", 200}}, {ch('x'), esc, left}},
        {"8-bit CSI", {{U"\u009BD", 0}}, {left}},
    };
    for (const auto& c : cases) EXPECT_EQ(show(parse(c.arrivals)), show(c.keys)) << c.name;
}

// Sequences that are no key never become typing: a terminal's answers, focus reports,
// paste markers, mouse reports, strings, and a sequence that broke off.
TEST(InputParser, OtherSequencesAreDroppedWhole) {
    struct Case {
        const char* name;
        std::vector<Arrival> arrivals;
        std::vector<TerminalKey> keys;
    } cases[] = {
        {"device attributes", {{U"a\033[?64;1;2;6;9;15;16;17;18;21;22;28cb", 0}}, {ch('a'), ch('b')}},
        {"secondary device attributes", {{U"\033[>41;379;0c", 0}}, {}},
        {"cursor position report", {{U"\033[12;40R", 0}}, {}},
        {"focus in and out", {{U"\033[I\033[O", 0}}, {}},
        {"paste markers, the paste kept", {{U"\033[200~hola\033[201~", 0}}, {ch('h'), ch('o'), ch('l'), ch('a')}},
        {"ctrl-up, a modifier the drills do not know", {{U"\033[1;5A", 0}}, {}},
        {"old mouse report", {{U"\033[M !!z", 0}}, {ch('z')}},
        {"SGR mouse report", {{U"\033[<0;10;5M", 0}}, {}},
        {"OSC answer ended by BEL", {{U"\033]11;rgb:0000/0000/0000\ax", 0}}, {ch('x')}},
        {"DCS answer ended by ST", {{U"\033P1$r0m\033\\y", 0}}, {ch('y')}},
        {"a sequence broken off by a pause", {{U"\033[1", 0}, {U"5", 500}}, {ch('5')}},
        {"a sequence broken off by Return", {{U"\033[1\r", 0}}, {ch('\r')}},
        {"8-bit device attributes", {{U"\u009B?1;2c", 0}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(show(parse(c.arrivals)), show(c.keys)) << c.name;
}

// A lone Esc is the Esc key once the short wait has passed: at once when another key
// follows, after the wait when nothing does; ESCDELAY sets both waits.
TEST(InputParser, LoneEscape) {
    InputParser parser(known_keys(), {});
    std::vector<TerminalKey> keys;
    parser.feed(27, 1000, keys);
    EXPECT_TRUE(parser.escape_waiting());
    ASSERT_TRUE(parser.expiry());
    EXPECT_LE(*parser.expiry(), 1000 + 101);
    parser.expire(1050, keys);
    EXPECT_TRUE(keys.empty());
    parser.expire(*parser.expiry(), keys);
    EXPECT_EQ(show(keys), show({esc}));
    EXPECT_FALSE(parser.expiry());

    EXPECT_EQ(show(parse({{U"\033a", 0}})), show({esc, ch('a')})) << "Alt-a";
    EXPECT_EQ(show(parse({{U"\033\033", 0}})), show({esc, esc}));
    EXPECT_EQ(show(parse({{U"\033", 0}, {U"[D", 30}}, {20, 20})), show({esc, ch('['), ch('D')}))
        << "ESCDELAY=20: Esc and the bytes 30 ms later are apart";
    EXPECT_EQ(show(parse({{U"\033", 0}, {U"[D", 250}}, {500, 500})), show({left})) << "ESCDELAY=500";
}

}  // namespace
}  // namespace qu
