// SPDX-License-Identifier: GPL-3.0-or-later
// DOS wildcards: "*" any run of characters, "?" exactly one.
#pragma once

#include <string_view>

namespace qu {

// True when `name` matches `pattern`, both already in capitals: each is split at its last
// "." and the halves are matched apart, so "QCJ*.DAT" takes "QCJ01.DAT" but not
// "QCJ9.DAT.BAK".
bool matches_wildcard(std::string_view pattern, std::string_view name);

}  // namespace qu
