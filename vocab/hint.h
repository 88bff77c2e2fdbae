// SPDX-License-Identifier: GPL-3.0-or-later
// The hint a learner may ask for once per typed-in question.
#pragma once

#include <string>
#include <string_view>

namespace qu {

// The beginning of `answer`: the article, its blank and the noun's first letter when the
// first five characters hold "la ", "el ", "las " or "los " (so "las c" for las casas);
// otherwise the first character alone.
std::string make_hint(std::string_view answer);

}  // namespace qu
