// SPDX-License-Identifier: GPL-3.0-or-later
// The gender of a Spanish noun written with its article, as the noun-gender drill asks it.
#pragma once

#include <string>
#include <string_view>

namespace qu {

constexpr char masculine = 'm';
constexpr char feminine = 'f';

struct NounGender {
    char gender = masculine;  // 'm' or 'f'
    std::string noun;         // the text after its article
};

// True when `spanish` begins with "el ", "los ", "la " or "las ".
bool begins_with_article(std::string_view spanish);

// The gender of the article that opens `spanish` (display form), except that el before a
// noun beginning with a or á and ending in a is feminine when the a is stressed (written
// á) or the noun's first word is shorter than five letters: el agua, el águila. A text
// without an article is taken whole as a masculine noun (the drill only reads nouns that
// carry one).
NounGender noun_gender(std::string_view spanish);

}  // namespace qu
