// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory.h"

namespace qu {

std::size_t record_size(RecordKind kind) {
    switch (kind) {
        case RecordKind::data_file_entry: return 80;  // two strings of 35 and their lengths
        case RecordKind::verb: return 2600;           // infinitive and 36 forms of 35
        case RecordKind::word: return 160;            // English, Spanish, class, title link
    }
    return 0;
}

bool MemoryBudget::allocate(RecordKind kind) {
    std::size_t size = record_size(kind);
    if (free_ <= size) return false;
    free_ -= size;
    return true;
}

void MemoryBudget::release(RecordKind kind, std::size_t count) { free_ += record_size(kind) * count; }

}  // namespace qu
