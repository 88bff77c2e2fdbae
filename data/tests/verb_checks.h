// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of verb files: how each block is written and read, and what the tense drill asks
// when it draws its forms from several files at once.
#pragma once

#include <string>
#include <vector>

#include "content_files.h"
#include "formats/verb_entry.h"

namespace qu::content {

struct ReadVerb {
    VerbEntry verb;
    int level;
};

// The pronoun that opens each form of a reflexive verb, by person.
extern const char* const reflexive_pronouns[person_count];
bool is_reflexive(const std::string& infinitive);

// The verbs the drills' reader stores from a file.
std::vector<ReadVerb> read_verbs(const DataFolder& folder, const std::string& name);

// Problems of one file: the checker's findings (every block of seven lines, an explicit
// level, every tense given in full or left empty on purpose by a line of one word, every
// form as the reader keeps it), plain CR LF text, and the pronouns of a reflexive verb.
std::vector<std::string> verb_file_problems(const DataFolder& folder, const std::string& name);

// Problems of files used together: an infinitive listed twice, and a form the tense drill
// would show for two different tenses.
std::vector<std::string> verb_list_problems(const DataFolder& folder, const std::vector<std::string>& names);

}  // namespace qu::content
