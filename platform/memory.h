// SPDX-License-Identifier: GPL-3.0-or-later
// The memory the drills may fill with records (data-file entries, verbs, words). The PC
// programs asked for the largest free block before each record; here a byte budget with a
// nominal size per record plays that part, large by default so real data never meets it
// and small in tests so the "not enough memory" paths run. Saved directories are not
// charged.
#pragma once

#include <cstddef>

namespace qu {

enum class RecordKind { data_file_entry, verb, word };

// The nominal size charged for one record of `kind`.
std::size_t record_size(RecordKind kind);

class MemoryBudget {
public:
    static constexpr std::size_t default_bytes = std::size_t{256} * 1024 * 1024;
    explicit MemoryBudget(std::size_t bytes = default_bytes) : free_(bytes) {}

    std::size_t largest_free_block() const { return free_; }
    // Charges one record when the free block is larger than it; false leaves it untouched.
    bool allocate(RecordKind kind);
    // Gives back `count` records of `kind`.
    void release(RecordKind kind, std::size_t count = 1);
    void set_free_bytes(std::size_t bytes) { free_ = bytes; }

private:
    std::size_t free_;
};

}  // namespace qu
