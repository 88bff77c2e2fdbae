// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/verb_entry.h"

namespace qu {

// Looks up a form by tense, then person; numbers out of range throw std::out_of_range.
const std::string& verb_form(const VerbEntry& verb, int tense, int person) {
    return verb.forms.at(static_cast<std::size_t>(tense)).at(static_cast<std::size_t>(person));
}

}  // namespace qu
