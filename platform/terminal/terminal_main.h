// SPDX-License-Identifier: GPL-3.0-or-later
// What every program's main calls: the real terminal, the current folder, the running
// program's folder (where the other programs lie) and the start colours, then the
// program's run routine; returns the exit code.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace qu {

int run_on_terminal(const std::function<void(Platform&)>& program);

}  // namespace qu
