// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/utf8_decoder.h"

namespace qu {

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
    if (seen_ < lead_.continuation_bytes) {
        if (utf8_continues(lead_, seen_, byte)) {
            code_ = (code_ << 6) | (byte & 0x3F);
            if (++seen_ < lead_.continuation_bytes) return std::nullopt;
            lead_ = {};
            return code_;
        }
        lead_ = {};  // the sequence broke off: drop it and read this byte as a new start
    }
    auto lead = utf8_lead(byte);
    // Anything that opens no sequence (a lone continuation byte, C1, F5-FF) is dropped.
    if (!lead) return std::nullopt;
    if (lead->continuation_bytes == 0) return byte;
    lead_ = *lead;
    code_ = byte & lead->payload_mask;
    seen_ = 0;
    return std::nullopt;
}

}  // namespace qu
