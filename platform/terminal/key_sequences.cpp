// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/key_sequences.h"

#include <curses.h>
#include <term.h>

namespace qu {
namespace {

// Builds the list of escape sequences and curses key codes that InputParser matches finished
// sequences against. The terminfo string of each capability in the first table is asked for,
// usable answers go in first, and the fixed list is then appended whole. The parser stops at the
// first entry whose bytes are equal, so where the two disagree about a sequence, the terminal's
// own description wins, and a sequence found in both with the same code changes nothing.
struct Capability {
    const char* name;
    int code;
};

constexpr Capability key_capabilities[] = {
    {"kcuu1", KEY_UP}, {"kcud1", KEY_DOWN}, {"kcub1", KEY_LEFT}, {"kcuf1", KEY_RIGHT}, {"khome", KEY_HOME},
    {"kend", KEY_END}, {"kpp", KEY_PPAGE},  {"knp", KEY_NPAGE},  {"kich1", KEY_IC},    {"kdch1", KEY_DC},
    {"kb2", KEY_B2},   {"kent", KEY_ENTER}, {"kf1", KEY_F(1)},   {"kf2", KEY_F(2)},    {"kf3", KEY_F(3)},
    {"kf4", KEY_F(4)}, {"kf5", KEY_F(5)},   {"kf6", KEY_F(6)},   {"kf7", KEY_F(7)},    {"kf8", KEY_F(8)},
    {"kf9", KEY_F(9)}, {"kf10", KEY_F(10)}, {"kf11", KEY_F(11)}, {"kf12", KEY_F(12)},
};

// The cursor keys in both their normal and their application forms, the editing keys,
// and F1-F12 as xterm, the VT220 and the Linux console send them.
const KeySequence common_sequences[] = {
    {"\033[A", KEY_UP},      {"\033OA", KEY_UP},     {"\033[B", KEY_DOWN},    {"\033OB", KEY_DOWN},
    {"\033[C", KEY_RIGHT},   {"\033OC", KEY_RIGHT},  {"\033[D", KEY_LEFT},    {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME},    {"\033OH", KEY_HOME},   {"\033[F", KEY_END},     {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},  {"\033[4~", KEY_END},    {"\033[8~", KEY_END},
    {"\033[3~", KEY_DC},     {"\033[2~", KEY_IC},    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    {"\033[E", KEY_B2},      {"\033OE", KEY_B2},     {"\033[G", KEY_B2},      {"\033OM", KEY_ENTER},
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},   {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)}, {"\033[23~", KEY_F(11)},
    {"\033[24~", KEY_F(12)},
};

}  // namespace

std::vector<KeySequence> terminal_key_sequences() {
    std::vector<KeySequence> sequences;
    for (const auto& capability : key_capabilities) {
        const char* bytes = tigetstr(capability.name);
        // tigetstr answers null for a capability the terminal lacks and -1 cast to a pointer for a
        // name that is no string capability, so both are ruled out before the first byte is read.
        // Strings without a leading Esc are left out because every sequence the parser collects
        // begins with one.
        if (bytes && bytes != reinterpret_cast<const char*>(-1) && bytes[0] == '\033')
            sequences.push_back({bytes, capability.code});
    }
    sequences.insert(sequences.end(), std::begin(common_sequences), std::end(common_sequences));
    return sequences;
}

}  // namespace qu
