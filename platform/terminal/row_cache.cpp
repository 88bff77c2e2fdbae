// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/row_cache.h"

#include <cstddef>

namespace qu {

// Compares a row with its stored copy, replacing the copy when it differs or has been forgotten.
bool RowCache::changed(int row, const Row& cells) {
    auto r = static_cast<std::size_t>(row);
    if (valid_[r] && rows_[r] == cells) return false;
    rows_[r] = cells;
    valid_[r] = true;
    return true;
}

}  // namespace qu
