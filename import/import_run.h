// SPDX-License-Identifier: GPL-3.0-or-later
// qu_import's run: the command line, the export read and turned into pairs, the list
// written and checked, and what was left out reported at its line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qu::import {

// Runs qu_import with `arguments` (without the program's name). Findings and the summary
// go to `out`, errors that stop it to `err`. Returns 0 when the list was written and is
// clean, 1 when it was written with findings, 2 when nothing was written.
int run_import(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace qu::import
