// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/program_folder.h"

#include <filesystem>
#include <system_error>

namespace qu {

// Takes the parent folder of the path that /proc/self/exe links to; a failed read or a relative
// target gives nothing.
std::optional<std::string> running_program_folder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) return std::nullopt;
    return executable.parent_path().string();
}

}  // namespace qu
