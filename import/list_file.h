// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the list: whole or not at all, and never over an existing file unless asked.
#pragma once

#include <string>

namespace qu::import {

enum class WriteOutcome { written, exists, failed };

// Writes `text` to `path` through a temporary file beside it, so that a failure leaves
// no half-written list. Without `replace`, an existing `path` is left as it is
// (`exists`). `error` says why a write failed.
WriteOutcome write_list_file(const std::string& path, const std::string& text, bool replace, std::string& error);

}  // namespace qu::import
