// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wildcard.h"

#include <utility>

namespace qu {
namespace {

// "*" any run of characters, "?" exactly one; both texts are already in capitals.
bool matches_half(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0;
    // Only the latest star is remembered: whatever an earlier one could absorb, the latest can
    // absorb as well.
    std::size_t star = std::string_view::npos, star_text = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first takes no characters; each later mismatch makes it take one more.
            // "*AB" on "AAB" fails at the second A, restarts one character on and matches.
            star = p++;
            star_text = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::pair<std::string_view, std::string_view> split_at_last_dot(std::string_view name) {
    auto dot = name.rfind('.');
    // Without a dot the extension is empty, so the pattern "*" matches "README" but not
    // "README.TXT".
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

bool matches_wildcard(std::string_view pattern, std::string_view name) {
    auto [pattern_base, pattern_extension] = split_at_last_dot(pattern);
    auto [base, extension] = split_at_last_dot(name);
    return matches_half(pattern_base, base) && matches_half(pattern_extension, extension);
}

}  // namespace qu
