// SPDX-License-Identifier: GPL-3.0-or-later
// What an export holds, whatever its format: records of fields (UTF-8, as the export
// gives them), the line each starts on, and what the export says about its columns.
#pragma once

#include <string>
#include <vector>

namespace qu::import {

struct SourceRow {
    int line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
};

struct SourceTable {
    std::string format;                     // "Anki", "CSV", "KVTML": named in messages
    std::vector<SourceRow> rows;            // the records that may hold pairs
    std::vector<std::string> column_names;  // from a header; empty when there is none
    std::vector<bool> special;              // columns that hold no field of a note (Anki's GUID, deck ...)
    bool html = false;                      // the fields are HTML
    bool media_references = false;          // [sound:...] references may stand in fields

    bool is_special(std::size_t column) const { return column < special.size() && special[column]; }
};

}  // namespace qu::import
