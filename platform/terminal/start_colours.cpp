// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/start_colours.h"

#include <cstdio>
#include <cstdlib>

#include "platform/colour_choices.h"
#include "platform/text_screen.h"

namespace qu {

std::optional<std::uint8_t> parse_start_colours(const char* text) {
    if (!text) return std::nullopt;
    // Exactly what the launcher writes: an attribute it could be in, as start_colours_text
    // spells it. Same-colour letters and background would leave a blank screen.
    for (int attribute = 0; attribute < 128; ++attribute) {
        const auto candidate = static_cast<std::uint8_t>(attribute);
        if (is_offered_attribute(candidate) && start_colours_text(candidate) == text) return candidate;
    }
    return std::nullopt;
}

std::uint8_t start_colours_from_environment() {
    return parse_start_colours(std::getenv(start_colours_variable)).value_or(normal_attribute);
}

std::string start_colours_text(std::uint8_t attribute) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", attribute);
    return text;
}

}  // namespace qu
