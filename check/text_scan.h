// SPDX-License-Identifier: GPL-3.0-or-later
// The faults any data or configuration file can have as text, found in its bytes: a
// Ctrl-Z that ends the file before its last line, control codes, bytes that are neither
// code page 437 text nor UTF-8, and letters a UTF-8 file holds that code page 437 lacks.
// The file is read in chunks, its encoding decided from the first as the drills decide it.
#pragma once

#include <optional>
#include <string>

#include "check/findings.h"

namespace qu::check {

// Scans the native file `path`, naming it `shown` in findings. The reason from errno
// when it cannot be opened or read.
std::optional<std::string> scan_text_file(const std::string& path, const std::string& shown, Findings& findings);

}  // namespace qu::check
