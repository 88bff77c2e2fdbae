// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions pages of the two verb drills.
#pragma once

#include "platform/platform.h"
#include "verbs/verb_drill.h"

namespace qu {

void show_verb_instructions(Platform& p, const VerbDrill& drill);

}  // namespace qu
