// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard buffer: keys the terminal has sent that the program has not read yet.
// Like the PC's it holds 15 keys. What arrives while it is full is dropped, and the
// first key dropped since it last had room rings the bell once, so a paste or a held key
// typed during a pause cannot queue minutes of answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace qu {

class KeyBuffer {
public:
    static constexpr std::size_t capacity = 15;

    // Adds one key: one byte, or 0 and the scan code of an extended key. Returns false
    // when the buffer is full and the key is dropped.
    bool add(const std::vector<std::uint8_t>& key);
    bool add(std::initializer_list<std::uint8_t> key) { return add(std::vector<std::uint8_t>(key)); }
    // True once after the first key dropped since the buffer last had room.
    bool take_bell();

    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }  // keys, an extended key counts once
    // The next byte: an extended key gives 0, then its scan code. Precondition: !empty().
    std::uint8_t take();
    void clear();

private:
    struct Key {
        std::uint8_t bytes[2] = {0, 0};
        std::uint8_t length = 0;
        std::uint8_t taken = 0;
    };
    std::deque<Key> keys_;
    bool overflowing_ = false;
    bool bell_due_ = false;
};

}  // namespace qu
