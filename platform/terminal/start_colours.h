// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a program starts writing in. A program started on its own takes the
// terminal's defaults; the launcher hands its colours to a drill in the environment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qu {

constexpr const char* start_colours_variable = "QUINTARO_COLOURS";

// The attribute the launcher wrote as two capital hex digits, when it is one a program
// may start in (is_offered_attribute); anything else is refused.
std::optional<std::uint8_t> parse_start_colours(const char* text);
std::uint8_t start_colours_from_environment();
std::string start_colours_text(std::uint8_t attribute);

}  // namespace qu
