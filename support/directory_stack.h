// SPDX-License-Identifier: GPL-3.0-or-later
// The directories a word-based drill changes back to when it ends.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace qu {

// The directories to change back to at the end, the starting one first (bottom).
// Each is a full DOS path with its drive letter, as the platform reports it.
using DirectoryStack = std::vector<std::string>;

DirectoryStack init_directory_stack(Platform& p);
// Changes back to each recorded directory, the most recent first, and empties the stack.
void restore_directories(Platform& p, DirectoryStack& stack);

}  // namespace qu
