// SPDX-License-Identifier: GPL-3.0-or-later
// Building and cutting the texts tests compare screens with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qu::testing {

// `piece` written `times` times: repeat("═", 78) for a border.
std::string repeat(std::string_view piece, int times);

// The two key codes of an extended key: 0, then its scan code.
std::string extended_key(std::uint8_t scan_code);

// Columns `first`..`last` (1-based) of a UTF-8 row, counting characters, not bytes.
std::string utf8_columns(std::string_view utf8_row, int first, int last);

}  // namespace qu::testing
