// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a field that an export holds as HTML: tags taken out, the ones that break a
// line (br, div, p, li) turned into a line break, entities decoded.
#pragma once

#include <string>
#include <string_view>

namespace qu::import {

std::string html_to_text(std::string_view html);

}  // namespace qu::import
