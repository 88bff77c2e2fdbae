// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of what the verb files teach, over the files used together: each level holds the
// verbs the instructions pages name for it, a reflexive verb conjugates as the verb it is
// made from, and one-syllable forms carry no written accent, as today's spelling has it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content_files.h"
#include "formats/verb_entry.h"

namespace qu::content {

using VerbForms = std::array<TenseForms, tense_count>;

// The 36 forms, in display form, of a regular verb with `infinitive` (display form); none
// for an infinitive that does not end in -ar, -er or -ir.
std::optional<VerbForms> regular_forms(const std::string& infinitive);

// A verb whose level does not fit its forms: level 1 holds regular -ar verbs, level 2
// regular -er and -ir verbs and regular reflexive ones, levels 3 and 4 verbs with at least
// one form that is not regular.
std::vector<std::string> verb_level_problems(const DataFolder& folder, const std::vector<std::string>& names);

// A reflexive verb whose forms are not those of the verb it is made from, where that is
// listed too, each after its pronoun (lavarse: me lavo for lavo).
std::vector<std::string> reflexive_verb_problems(const DataFolder& folder, const std::vector<std::string>& names);

// A form of one syllable written with an accent (fué, dió, rió); dé and sé keep theirs,
// which tells them from de and se.
std::vector<std::string> one_syllable_accent_problems(const DataFolder& folder, const std::vector<std::string>& names);

}  // namespace qu::content
