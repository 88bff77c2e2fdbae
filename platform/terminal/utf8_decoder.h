// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes from the terminal to characters, one byte at a time: a pure routine, so it is
// tested from a table. A byte that cannot be part of UTF-8 where it stands is dropped
// alone; the bytes after it are decoded afresh, so a stray Latin-1 letter costs nothing
// but itself.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/utf8.h"

namespace qu {

class Utf8Decoder {
public:
    // The character that `byte` completes, if any.
    std::optional<char32_t> feed(std::uint8_t byte);

private:
    Utf8Lead lead_;  // the sequence under way; between characters one of no continuation bytes
    char32_t code_ = 0;
    int seen_ = 0;  // continuation bytes of `lead_` taken so far
};

}  // namespace qu
