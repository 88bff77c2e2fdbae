// The faults any data or configuration file can have as text, found in its bytes: lines
// longer than the 255 characters read, a Ctrl-Z that ends the file before its last
// line, control codes, bytes that are neither code page 437 text nor UTF-8, and letters
// a UTF-8 file holds that code page 437 lacks.
#pragma once

#include <string>
#include <string_view>

#include "check/findings.h"

namespace qu::check {

void scan_text(std::string_view bytes, const std::string& file, Findings& findings);

}  // namespace qu::check
