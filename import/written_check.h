// SPDX-License-Identifier: GPL-3.0-or-later
// The list just written, checked with qu_check's own rules: the one place qu_import
// calls the checker.
#pragma once

#include <string>
#include <vector>

namespace qu::import {

struct WrittenCheck {
    std::vector<std::string> findings;  // in qu_check's words and format, "FILE:LINE: what"
    long problems = 0;                  // those shown and those only counted
    std::vector<std::string> errors;    // "PATH: why" when the file could not be read back
};

WrittenCheck check_written_list(const std::string& path);

}  // namespace qu::import
