// SPDX-License-Identifier: GPL-3.0-or-later
// From what ncurses' get_wch reports to DOS keys: a pure routine, so it is tested from a
// table without a terminal.
#pragma once

#include <cstdint>
#include <vector>

namespace qu {

// `function_key` is true when get_wch answered KEY_CODE_YES. The result is empty for a
// key that has no DOS counterpart (it is dropped), one byte for an ordinary key, and 0
// followed by the scan code for an extended key.
std::vector<std::uint8_t> translate_key(bool function_key, unsigned code);

}  // namespace qu
