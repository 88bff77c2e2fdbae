// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML 2, the XML that KWordQuiz and Parley save: its identifiers are the columns (named
// by their locale, or by their name when the locale names no language) and each entry
// not marked inactive is a record of its translations' texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/source_table.h"

namespace qu::import {

// True when the bytes look like XML (a declaration or an element first).
bool looks_like_xml(std::string_view bytes);

// The table, or nothing with `error` saying why the file cannot be read as KVTML 2.
std::optional<SourceTable> read_kvtml(std::string_view bytes, std::string& error);

}  // namespace qu::import
