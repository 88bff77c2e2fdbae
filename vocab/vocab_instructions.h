// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions pages of the two vocabulary drills.
#pragma once

#include "platform/platform.h"
#include "support/settings_dialogs.h"

namespace qu {

void show_vocab_instructions(Platform& p, WordDrill drill);

}  // namespace qu
