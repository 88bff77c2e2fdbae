// SPDX-License-Identifier: GPL-3.0-or-later
// The range of data files a vocabulary test reads: the learner chooses the lowest and
// then the highest by number or with the arrow keys.
#pragma once

#include "platform/platform.h"
#include "support/data_files.h"

namespace qu {

// On entry `low` and `high` bound the choice (the callers pass 1 and the count); on
// return they hold the chosen range, low <= high. When high < low on entry nothing is
// asked and both stay. The screen is left for the caller's menu to redraw. Words a caller
// keeps from an earlier test belong to the range it read them for: it compares the result
// with that range itself.
void choose_file_range(Platform& p, const DataFileList& list, int& low, int& high);

}  // namespace qu
