// Reading a typed number the way the drill's prompts take it.
#pragma once

#include <optional>
#include <string_view>

namespace qu {

// A decimal whole number: leading blanks, an optional + or -, then digits and nothing
// else. Nothing for any other text. Values beyond a billion come back as a billion
// (or its negative), which is enough for every comparison the drill makes.
std::optional<long> read_whole_number(std::string_view text);

}  // namespace qu
