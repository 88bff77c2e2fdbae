// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/source_table.h"

namespace qu::import {

// Appends every field to one shared text and finds it again by end offsets: a record keeps only
// the index of its first field, and a field begins where the one before it ends.
void Records::start_record(int line) { records_.push_back({line, static_cast<std::uint32_t>(field_ends_.size()), 0}); }

void Records::add_field(std::string_view text) {
    text_ += text;
    field_ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    // Needs a record to count in, so start_record must come first.
    ++records_.back().field_count;
}

std::string_view Records::field(std::size_t record, std::size_t column) const {
    const std::size_t index = at(record).first_field + column;
    const std::size_t begin = index == 0 ? 0 : field_ends_[index - 1];
    return std::string_view(text_).substr(begin, field_ends_[index] - begin);
}

std::vector<std::string> Records::fields(std::size_t record) const {
    std::vector<std::string> all;
    for (std::size_t column = 0; column < field_count(record); ++column) all.emplace_back(field(record, column));
    return all;
}

}  // namespace qu::import
