// SPDX-License-Identifier: GPL-3.0-or-later
// DOS key codes. An extended key reaches the program as 0 followed by its scan code.
#pragma once

#include <cstdint>

namespace qu::key {

constexpr std::uint8_t extended = 0;
constexpr std::uint8_t backspace = 8;
constexpr std::uint8_t tab = 9;
constexpr std::uint8_t enter = 13;
constexpr std::uint8_t escape = 27;

// Scan codes that follow the 0 of an extended key.
namespace scan {
constexpr std::uint8_t ctrl_at = 3;  // Ctrl-@ and Ctrl-Space, which a terminal sends as NUL
constexpr std::uint8_t f1 = 59;      // F1..F10 are 59..68
constexpr std::uint8_t f10 = 68;
constexpr std::uint8_t home = 71;
constexpr std::uint8_t up = 72;
constexpr std::uint8_t page_up = 73;
constexpr std::uint8_t left = 75;
constexpr std::uint8_t centre = 76;  // keypad 5
constexpr std::uint8_t right = 77;
constexpr std::uint8_t end = 79;
constexpr std::uint8_t down = 80;
constexpr std::uint8_t page_down = 81;
constexpr std::uint8_t insert = 82;
constexpr std::uint8_t del = 83;
constexpr std::uint8_t f11 = 133;
constexpr std::uint8_t f12 = 134;
}  // namespace scan

// The extended keys that erase the last character of an answer, as Backspace does.
constexpr bool erases_last_character(std::uint8_t scan_code) {
    return scan_code == scan::del || scan_code == scan::left;
}

}  // namespace qu::key
