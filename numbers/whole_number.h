// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number the way the drill's prompts take it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qu {

// A decimal whole number: leading blanks, an optional + or -, then digits and nothing
// else. Nothing for any other text. Values beyond a billion come back as a billion
// (or its negative), which is enough for every comparison the drill makes.
std::optional<std::int64_t> read_whole_number(std::string_view text);

}  // namespace qu
