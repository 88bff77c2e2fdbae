// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/hint.h"

namespace qu {

// Cuts a hint from the front of an answer. Each substr starts at 0 and shortens its length to fit,
// so "el" and an empty answer need no check.
std::string make_hint(std::string_view answer) {
    const std::string_view start = answer.substr(0, 5);
    auto holds = [start](std::string_view text) { return start.find(text) != std::string_view::npos; };
    if (holds("la ") || holds("el ")) return std::string(answer.substr(0, 4));
    if (holds("las ") || holds("los ")) return std::string(start);
    return std::string(answer.substr(0, 1));
}

}  // namespace qu
