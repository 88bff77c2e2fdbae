#include "platform/terminal/utf8_decoder.h"

namespace qu {

std::optional<char32_t> Utf8Decoder::feed(std::uint8_t byte) {
    if (needed_ > 0) {
        if ((byte & 0xC0) == 0x80) {
            code_ = (code_ << 6) | (byte & 0x3F);
            if (--needed_ > 0) return std::nullopt;
            bool valid = code_ >= minimum_ && code_ <= 0x10FFFF && !(code_ >= 0xD800 && code_ <= 0xDFFF);
            if (valid) return code_;
            return std::nullopt;
        }
        needed_ = 0;  // the sequence broke off: drop it and read this byte as a new start
    }
    if (byte < 0x80) return byte;
    if (byte >= 0xC2 && byte <= 0xDF) {
        code_ = byte & 0x1F;
        needed_ = 1;
        minimum_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code_ = byte & 0x0F;
        needed_ = 2;
        minimum_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code_ = byte & 0x07;
        needed_ = 3;
        minimum_ = 0x10000;
    }
    // Anything else (a lone continuation byte, C0, C1, F5-FF) is dropped.
    return std::nullopt;
}

}  // namespace qu
