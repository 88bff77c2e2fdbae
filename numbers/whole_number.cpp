// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/whole_number.h"

#include <algorithm>

namespace qu {

// Parses in one pass: blanks, sign, then digits, with an empty result as soon as anything else
// turns up or no digit follows.
std::optional<std::int64_t> read_whole_number(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == text.size()) return std::nullopt;
    // value * 10 reaches 10^10 before the cut, beyond a 32-bit long.
    constexpr std::int64_t ceiling = 1'000'000'000;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // Clamping at every digit keeps value * 10 from overflowing however long the text is.
        value = std::min(ceiling, value * 10 + (text[i] - '0'));
    }
    return negative ? -value : value;
}

}  // namespace qu
