// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the running executable, where the suite's programs lie side by side.
#pragma once

#include <optional>
#include <string>

namespace qu {

// The native folder holding the running executable, symbolic links followed; nothing
// when the system does not say (no /proc).
std::optional<std::string> running_program_folder();

}  // namespace qu
