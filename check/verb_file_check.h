// SPDX-License-Identifier: GPL-3.0-or-later
// A verb file read block by block with the drills' own line reader, each fault named at
// its line, and the questions its verbs give.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "check/findings.h"
#include "formats/verb_file.h"
#include "formats/verb_limits.h"
#include "platform/files.h"

namespace qu::check {

constexpr int level_count = hardest_level;

// The verbs the drills store from some files, and the questions they give by level
// (index 0 for level 1) and tense: QU_CONJU asks every form given, QU_TIEMP those it
// allows of its four tenses.
struct VerbQuestions {
    int verbs = 0;
    std::array<int, level_count> verbs_at_level{};
    std::array<std::array<int, tense_count>, level_count> forms{};
    std::array<int, level_count> tense_drill{};
    bool verbs_beyond_limit = false;  // the file holds more verbs than the drills read

    void add(const VerbEntry& verb, int level);
    VerbQuestions& operator+=(const VerbQuestions& other);
};

// Reads the file block by block as the drills do, adding each fault to `findings`, and
// counts the questions of the verbs the drills store. `each_verb`, when given, sees every
// verb they store, with the lines it was read from.
using EachVerb = std::function<void(const VerbBlockRead&, const VerbEntry&, int level)>;
VerbQuestions check_verb_file(TextFile& file, const std::string& name, Findings& findings,
                              const EachVerb& each_verb = {});

}  // namespace qu::check
