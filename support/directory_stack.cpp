// SPDX-License-Identifier: GPL-3.0-or-later
// The directories a drill changes back to when it ends.
#include "support/directory_stack.h"

namespace qu {

DirectoryStack init_directory_stack(Platform& p) { return {p.files.dos_directory()}; }

void restore_directories(Platform& p, DirectoryStack& stack) {
    // The most recent first, the starting directory last, which also makes the starting
    // drive current again. A directory that has gone since is passed over.
    while (!stack.empty()) {
        p.files.change_directory(stack.back());
        stack.pop_back();
    }
}

}  // namespace qu
