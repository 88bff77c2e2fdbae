// SPDX-License-Identifier: GPL-3.0-or-later
// What an export holds, whatever its format: records of fields (UTF-8, as the export
// gives them), the line each starts on, and what the export says about its columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qu::import {

// Records of fields, kept in one text: a large export (30,000 notes of six fields) would
// otherwise be as many small strings.
class Records {
public:
    // Room for fields of `bytes` bytes in all, so that a large export is not copied as it grows.
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    void start_record(int line);
    // Adds a field to the last record started.
    void add_field(std::string_view text);
    // Drops the first `count` records.
    void drop_front(std::size_t count) { first_ += count; }

    std::size_t size() const { return records_.size() - first_; }
    bool empty() const { return size() == 0; }
    int line(std::size_t record) const { return at(record).line; }
    std::size_t field_count(std::size_t record) const { return at(record).field_count; }
    std::string_view field(std::size_t record, std::size_t column) const;
    std::vector<std::string> fields(std::size_t record) const;

private:
    struct Record {
        int line;
        std::uint32_t first_field, field_count;
    };
    const Record& at(std::size_t record) const { return records_[first_ + record]; }

    std::string text_;
    std::vector<std::uint32_t> field_ends_;  // where each field ends in text_
    std::vector<Record> records_;
    std::size_t first_ = 0;
};

struct SourceTable {
    std::string format;                     // "Anki", "CSV", "KVTML" ...: named in messages
    Records rows;                           // the records that may hold pairs
    std::vector<std::string> column_names;  // from a header; empty when there is none
    std::vector<bool> special;              // columns that hold no field of a note (Anki's GUID, deck ...)
    bool html = false;                      // the fields are HTML
    bool media_references = false;          // [sound:...] references may stand in fields

    bool is_special(std::size_t column) const { return column < special.size() && special[column]; }
};

}  // namespace qu::import
