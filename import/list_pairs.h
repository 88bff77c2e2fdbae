// SPDX-License-Identifier: GPL-3.0-or-later
// From an export's records to the pairs of a vocabulary list: which columns hold the
// English and the Spanish, each field's markup taken off, and every field the drills
// could not read as written reported at its line and left out, never cut or changed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/source_table.h"

namespace qu::import {

// A pair left out, or something else the learner should know, at a line of the export
// (0: the file as a whole).
struct ImportFinding {
    int line = 0;
    std::string what;  // UTF-8
};

// The columns the learner named (--english N --spanish N, counted from 0 here).
struct ColumnOptions {
    std::optional<std::size_t> english, spanish;
};

struct Columns {
    std::size_t english = 0, spanish = 1;
    std::string chosen_by;  // "the header", "the options", "the order of the columns"
};

// The columns: the options where given, else those a header or the locales name (a header
// row of a CSV file is recognised and taken out of the records), else the first two that
// hold note fields. Nothing, with `error` set, when the export has too few columns.
std::optional<Columns> choose_columns(SourceTable& table, const ColumnOptions& options, std::string& error);

struct ListPair {
    std::string english, spanish;  // UTF-8, as they are written
    bool noun = false;             // the Spanish opens with el, la, los or las
};

std::vector<ListPair> make_pairs(const SourceTable& table, const Columns& columns,
                                 std::vector<ImportFinding>& findings);

// The vocabulary file: one pair a line, a noun marked with '-', CR LF line ends, UTF-8.
std::string list_text(const std::vector<ListPair>& pairs);

}  // namespace qu::import
