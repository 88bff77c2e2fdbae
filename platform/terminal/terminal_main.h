// SPDX-License-Identifier: GPL-3.0-or-later
// What every program's main calls: the real terminal, the current folder, the running
// program's folder (where the other programs lie) and the start colours, then the
// program's run routine; returns the exit code.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace qu {

// A: the learner's own lists, B: the lists shipped with the suite whose programs lie in
// `program_folder` (none when it is empty), C: the whole file system; and the home
// folder that "~" stands for.
void map_list_drives(FileSystem& files, const std::string& program_folder);

int run_on_terminal(const std::function<void(Platform&)>& program);

}  // namespace qu
