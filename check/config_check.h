// A configuration file read line by line as the drills read it, each entry that would be
// cut, ignored or dropped named at its line.
#pragma once

#include <string>
#include <vector>

#include "check/findings.h"
#include "platform/platform.h"
#include "support/data_files.h"

namespace qu::check {

// The names of the data files the family's drills open for the entries that count, in
// the order listed, each once. The platform's current directory is the file's folder.
std::vector<std::string> check_config_file(Platform& p, TextFile& file, const DataFileFamily& family,
                                           const std::string& name, Findings& findings);

}  // namespace qu::check
