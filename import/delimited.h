// SPDX-License-Identifier: GPL-3.0-or-later
// Exports of delimited text: Anki's "Notes in Plain Text" (tab-separated by default, with
// its #key:value header lines) and CSV as spreadsheets and KWordQuiz write it (comma or
// semicolon). Fields are read as RFC 4180 reads them, with the export's separator.
#pragma once

#include <string_view>
#include <vector>

#include "import/source_table.h"

namespace qu::import {

// The records of `text`: a field that starts with a double quote runs to the matching
// quote and may hold the separator, line breaks and "" for a quote; a record ends at a
// line end outside quotes (CR LF, LF or CR). Empty lines are no records; with `comments`,
// neither are lines starting with '#'. Lines are counted from `first_line`.
Records read_records(std::string_view text, char separator, bool comments, int first_line = 1);

// The whole export, its header lines honoured and a KWordQuiz "Title:"/"Author:" preamble
// passed over. Anki's when it has Anki header lines or separates its first record with
// tabs; CSV otherwise, with a semicolon as the separator when the first record has more
// semicolons than commas.
SourceTable read_delimited(std::string_view text);

}  // namespace qu::import
