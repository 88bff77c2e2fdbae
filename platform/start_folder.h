// SPDX-License-Identifier: GPL-3.0-or-later
// The folder a program starts in, which every drive view and search begins from. A folder
// the system cannot name (deleted while it was current, or on a path too long for the
// names of its files) is refused, never replaced by another.
#pragma once

#include <optional>
#include <string>

namespace qu {

struct StartFolder {
    std::optional<std::string> path;  // native, absolute
    std::string problem;              // one line for standard error when there is no path
};

StartFolder find_start_folder();

}  // namespace qu
