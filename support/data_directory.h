// SPDX-License-Identifier: GPL-3.0-or-later
// The drive menu, the subdirectory prompt and the dialog shown when a directory holds no
// data files.
#pragma once

#include "platform/platform.h"
#include "support/data_files.h"
#include "support/directory_stack.h"

namespace qu {

// The number of the highest existing drive (A = 1), never past Z.
int count_drives(Platform& p);
// The drive menu and the subdirectory prompt. Pushes a drive's directory on `stack`
// before it first moves to that drive.
void choose_data_directory(Platform& p, DirectoryStack& stack);
// Offers a change of drive or directory until data files are found (true, `list`
// rebuilt) or the learner quits (false).
bool no_data_files_dialog(Platform& p, DataFileList& list, DirectoryStack& stack, const DataFileFamily& family);

}  // namespace qu
