// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colour_choices.h"

#include "platform/text_screen.h"

namespace qu {

// Rebuilds each pair with colour_pair and compares; equal item numbers are skipped, so White (15)
// on Grey (7), both item 4, is refused too.
bool is_offered_attribute(std::uint8_t attribute) {
    if (attribute == normal_attribute) return true;
    for (int letters = 1; letters <= 4; ++letters)
        for (int background = 1; background <= 4; ++background)
            if (letters != background && colour_pair(letters, background) == attribute) return true;
    return false;
}

}  // namespace qu
