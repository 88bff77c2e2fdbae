// SPDX-License-Identifier: GPL-3.0-or-later
// How a UTF-8 sequence opens, as one table for both decoders: the one over a whole
// buffer (next_utf8) and the one over the terminal's byte stream (Utf8Decoder).
#pragma once

#include <cstdint>
#include <optional>

namespace qu {

struct Utf8Lead {
    int continuation_bytes = 0;        // 0 for ASCII
    std::uint8_t payload_mask = 0x7F;  // the bits of the lead byte that belong to the character
    // The range of the first continuation byte, which keeps out over-long forms (two
    // sequences for one character), the surrogates and everything past U+10FFFF; the
    // later continuation bytes are 0x80-0xBF.
    std::uint8_t second_low = 0x80;
    std::uint8_t second_high = 0xBF;
};

// Nothing for a byte that cannot open a sequence: a continuation byte, C0 and C1 leads
// of over-long forms (0xC0, 0xC1) and 0xF5-0xFF.
std::optional<Utf8Lead> utf8_lead(std::uint8_t byte);

// Whether `byte` may stand as continuation byte number `index` (0 the first) after `lead`.
constexpr bool utf8_continues(const Utf8Lead& lead, int index, std::uint8_t byte) {
    return index == 0 ? byte >= lead.second_low && byte <= lead.second_high : byte >= 0x80 && byte <= 0xBF;
}

}  // namespace qu
