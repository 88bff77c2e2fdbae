// SPDX-License-Identifier: GPL-3.0-or-later
// The names the verb drills show for tenses and persons, in code page 437.
#pragma once

#include <array>
#include <string>

#include "formats/verb_entry.h"

namespace qu {

// By tense number; the verb-forms drill says "presente de indicativo" for tense 0.
inline const std::array<std::string, tense_count> tense_names = {
    "presente", "pret\x82rito", "imperfecto", "futuro", "condicional", "presente de subjuntivo",
};

// By person number. "E'l" keeps its apostrophe: capital E' would read as É.
inline const std::array<std::string, person_count> person_labels = {
    "Yo", "T\xA3", "E'l", "Nosotros", "Vosotros", "Ellos",
};

}  // namespace qu
