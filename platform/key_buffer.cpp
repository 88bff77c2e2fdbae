// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_buffer.h"

namespace qu {

// Queues whole keys and hands them out byte by byte. The overflow flag, set by add and reset by
// take and clear, keeps a run of dropped keys to one bell.
bool KeyBuffer::add(const std::vector<std::uint8_t>& key) {
    if (key.empty()) return true;
    if (keys_.size() >= capacity) {
        if (!overflowing_) bell_due_ = true;
        overflowing_ = true;
        return false;
    }
    Key k;
    k.length = static_cast<std::uint8_t>(key.size() > 1 ? 2 : 1);
    for (std::uint8_t i = 0; i < k.length; ++i) k.bytes[i] = key[i];
    keys_.push_back(k);
    return true;
}

bool KeyBuffer::take_bell() {
    bool due = bell_due_;
    bell_due_ = false;
    return due;
}

std::uint8_t KeyBuffer::take() {
    Key& front = keys_.front();
    std::uint8_t byte = front.bytes[front.taken++];
    // The slot is freed only with the key's last byte, so a half-read extended key still counts
    // towards capacity.
    if (front.taken == front.length) {
        keys_.pop_front();
        overflowing_ = false;
    }
    return byte;
}

void KeyBuffer::clear() {
    keys_.clear();
    overflowing_ = false;
}

}  // namespace qu
