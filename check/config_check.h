// SPDX-License-Identifier: GPL-3.0-or-later
// A configuration file read as the drills read it, each entry that would be cut, ignored
// or dropped named at its line.
#pragma once

#include <string>
#include <vector>

#include "check/findings.h"
#include "platform/platform.h"
#include "support/data_files.h"

namespace qu::check {

// Reads the configuration file `dos_name` of the platform's current directory with the
// drills' reader and returns the names of the data files the family's drills open for
// the entries that count, in the order listed, each once. `shown` names it in findings.
std::vector<std::string> check_config_file(Platform& p, const std::string& dos_name, const DataFileFamily& family,
                                           const std::string& shown, Findings& findings);

}  // namespace qu::check
