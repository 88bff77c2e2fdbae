// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/key_translation.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace qu {
namespace {

// Turns a curses key code or a character into the bytes a DOS program reads for it. Function keys
// try the single-byte keys, then the F1 to F10 range, then the table; characters try the control
// codes first and code page 437 last. Whatever matches nothing gives an empty result.
struct FunctionKey {
    int curses_code;
    std::uint8_t scan;
};

constexpr FunctionKey function_keys[] = {
    {KEY_UP, key::scan::up},         {KEY_DOWN, key::scan::down},       {KEY_LEFT, key::scan::left},
    {KEY_RIGHT, key::scan::right},   {KEY_HOME, key::scan::home},       {KEY_END, key::scan::end},
    {KEY_PPAGE, key::scan::page_up}, {KEY_NPAGE, key::scan::page_down}, {KEY_IC, key::scan::insert},
    {KEY_DC, key::scan::del},        {KEY_B2, key::scan::centre},       {KEY_F(11), key::scan::f11},
    {KEY_F(12), key::scan::f12},
};

}  // namespace

std::vector<std::uint8_t> translate_key(bool function_key, unsigned code) {
    if (function_key) {
        int c = static_cast<int>(code);
        if (c == KEY_BACKSPACE) return {key::backspace};
        if (c == KEY_ENTER) return {key::enter};
        // The scan code is counted on from F1's, so KEY_F(3) gives f1 + 2; F11 and F12 are looked
        // up in the table instead.
        if (c >= KEY_F(1) && c <= KEY_F(10))
            return {key::extended, static_cast<std::uint8_t>(key::scan::f1 + (c - KEY_F(1)))};
        for (const auto& fk : function_keys)
            if (fk.curses_code == c) return {key::extended, fk.scan};
        return {};
    }
    if (code == 0) return {key::extended, key::scan::ctrl_at};
    // This and the Enter test must precede the range below 32, which would pass 8 and line feed
    // through unchanged.
    if (code == 127 || code == 8) return {key::backspace};
    if (code == '\r' || code == '\n') return {key::enter};
    if (code < 32) return {static_cast<std::uint8_t>(code)};  // Escape, Tab and Ctrl letters
    if (auto cp = unicode_to_cp437(static_cast<char32_t>(code))) return {*cp};
    return {};
}

}  // namespace qu
