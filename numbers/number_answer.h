// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers drill's answer line, with recall of the previous try.
#pragma once

#include <string>

#include "platform/platform.h"

namespace qu {

// Reads a line at the cursor, echoing it, until Return (which is echoed too: the cursor
// goes to column 1). On entry `answer` holds the previous try at the same question (empty
// for a new question); on return it holds the new line in display form, at most 20
// characters. Accent markers turn the letter before them into its accented form at once.
// F1 or Up brings back the previous try (or the part of it beyond what is typed), Right
// one letter of it; Backspace, Delete and Left delete; other extended keys are ignored.
void read_number_answer(Platform& p, std::string& answer);

}  // namespace qu
