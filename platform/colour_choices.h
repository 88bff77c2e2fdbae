// SPDX-License-Identifier: GPL-3.0-or-later
// The colours a learner may choose (the launcher's colour dialog), and the attributes a
// program accepts as its start colours: the terminal's own, or a pair the dialog offers.
#pragma once

#include <array>
#include <cstdint>

namespace qu {

struct ColourChoice {
    const char* name;
    std::uint8_t number;
};

inline constexpr std::array<ColourChoice, 4> letter_colours{{{"Black", 0}, {"Blue", 1}, {"Green", 2}, {"White", 15}}};
// Item k here is refused with letters of item k: the pairs that cannot be read.
inline constexpr std::array<ColourChoice, 4> background_colours{{{"Black", 0}, {"Blue", 1}, {"Green", 2}, {"Grey", 7}}};

// The attribute of letter item `letters` on background item `background`, both 1 to 4.
constexpr std::uint8_t colour_pair(int letters, int background) {
    return static_cast<std::uint8_t>(background_colours[background - 1].number * 16 +
                                     letter_colours[letters - 1].number);
}

// True for light grey on black (the terminal's own colours) and for the twelve readable
// pairs of the dialog; a same-colour or otherwise unoffered pair is false.
bool is_offered_attribute(std::uint8_t attribute);

}  // namespace qu
