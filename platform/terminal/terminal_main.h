// What every program's main calls: the real terminal, the current folder and the start
// colours, then the program's run routine; returns the exit code.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace qu {

// A: the learner's own lists, B: the lists shipped with the suite, C: the whole file
// system; and the home folder that "~" stands for.
void map_list_drives(FileSystem& files);

int run_on_terminal(const std::function<void(Platform&)>& program);

}  // namespace qu
