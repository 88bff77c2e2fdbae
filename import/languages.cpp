// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/languages.h"

#include <cctype>
#include <string>

namespace qu::import {

// Brings a heading or locale to one plain form and looks it up in a fixed table. Blanks around it
// go, letters become small and a region after a two-letter code is cut off. What remains must
// equal a table entry as a whole, so "English word" names no language, nor does an empty name.
Language language_named(std::string_view name) {
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    // Small letters for ASCII and for the accented letters of the names below.
    std::string key;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // The letter takes two bytes in UTF-8, which tolower cannot treat as one; the extra step
        // of `at` passes the second.
        if (name.substr(at).starts_with("\xC3\x89")) {  // É
            key += "\xC3\xA9";
            ++at;
        } else if (name.substr(at).starts_with("\xC3\x91")) {  // Ñ
            key += "\xC3\xB1";
            ++at;
        } else {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(name[at])));
        }
    }
    // A locale's region ("es_ES", "en-GB", "es_ES.UTF-8") does not change the language.
    if (key.size() > 2 && (key[2] == '_' || key[2] == '-')) key.resize(2);
    struct Row {
        std::string_view name;
        Language language;
    };
    // Names here must be in small letters, accents included, because `key` has been made so before
    // the comparison.
    static constexpr Row rows[] = {
        {"en", Language::english},
        {"eng", Language::english},
        {"english", Language::english},
        {"ingl\xC3\xA9s", Language::english},
        {"ingles", Language::english},
        {"es", Language::spanish},
        {"spa", Language::spanish},
        {"spanish", Language::spanish},
        {"espa\xC3\xB1ol", Language::spanish},
        {"espanol", Language::spanish},
        {"castellano", Language::spanish},
    };
    for (const Row& row : rows)
        if (row.name == key) return row.language;
    return Language::none;
}

}  // namespace qu::import
