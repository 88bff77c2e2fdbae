// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal hands the programs: bytes decoded as UTF-8, escape sequences parsed
// into keys (with the time each byte came), keys turned into DOS keys; and the colours
// the launcher passes in the environment. A byte 0xFF says that time passes: the next
// byte gives how long, in steps of 4 ms; every other byte comes a millisecond after the
// one before.
#include <curses.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/terminal/input_parser.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/utf8_decoder.h"

using namespace qu;

namespace {

// What terminal_key_sequences gives for an xterm, without a terminal to ask.
std::vector<KeySequence> xterm_keys() {
    return {{"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
            {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},    {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
            {"\033[H", KEY_HOME},   {"\033[F", KEY_END},     {"\033[2~", KEY_IC},   {"\033[3~", KEY_DC},
            {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},  {"\033OP", KEY_F(1)},  {"\033OQ", KEY_F(2)},
            {"\033[15~", KEY_F(5)}, {"\033[24~", KEY_F(12)}, {"\033[[A", KEY_F(1)}};
}

void translate(const std::vector<TerminalKey>& keys) {
    for (const TerminalKey& key : keys) {
        const auto dos = translate_key(key.function_key, key.code);
        fuzz::require(dos.size() <= 2, "a key is one byte, or 0 and a scan code");
        if (dos.size() == 2) fuzz::require(dos[0] == 0 && dos[1] != 0, "an extended key is 0 and its scan code");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputParser parser(xterm_keys(), {});
    Utf8Decoder decoder;
    std::vector<TerminalKey> keys;
    long long now = 0;
    for (std::size_t at = 0; at < size; ++at) {
        if (data[at] == 0xFF && at + 1 < size) {
            now += 4LL * data[++at];
            parser.expire(now, keys);
            continue;
        }
        ++now;
        if (const auto expiry = parser.expiry(); expiry && *expiry <= now) parser.expire(now, keys);
        if (const auto ch = decoder.feed(data[at])) parser.feed(*ch, now, keys);
    }
    parser.expire(now + 1000, keys);
    fuzz::require(!parser.expiry() && !parser.escape_waiting(), "a second of quiet settles every sequence");
    translate(keys);

    // Raw curses codes: five bytes a key, whether get_wch said KEY_CODE_YES, then the code.
    std::vector<TerminalKey> codes;
    for (std::size_t at = 0; at + 5 <= size; at += 5)
        codes.push_back({(data[at] & 1) != 0, data[at + 1] | data[at + 2] << 8 | data[at + 3] << 16 |
                                                  static_cast<unsigned>(data[at + 4]) << 24});
    translate(codes);

    // The environment's text ends at its first NUL, as c_str() makes it.
    const std::string text(fuzz::as_text(data, size));
    if (const auto colours = parse_start_colours(text.c_str()))
        fuzz::require(parse_start_colours(start_colours_text(*colours).c_str()) == colours,
                      "the colours handed on are read back the same");
    return 0;
}
