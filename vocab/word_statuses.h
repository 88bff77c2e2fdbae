// SPDX-License-Identifier: GPL-3.0-or-later
// The state of each word of a vocabulary test, kept beside its word table.
#pragma once

#include <array>

#include "formats/vocab_word.h"
#include "support/item_status.h"

namespace qu {

// The state of each table position, kept beside the table; position 1 is the first.
struct ItemStatuses {
    std::array<ItemStatus, word_table_capacity> states{};
    ItemStatus& at(int position) { return states[position - 1]; }
    ItemStatus at(int position) const { return states[position - 1]; }
    StatusAt positions() {
        return [this](int position) -> ItemStatus& { return at(position); };
    }
};

}  // namespace qu
