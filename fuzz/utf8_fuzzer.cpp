// SPDX-License-Identifier: GPL-3.0-or-later
// Both UTF-8 decoders, the one over a whole text (files) and the one fed byte by byte
// (the terminal), and the conversions built on them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/cp437.h"
#include "platform/terminal/utf8_decoder.h"

using namespace qu;

// Decodes the input with next_utf8 and again with Utf8Decoder, and requires the same characters
// from both. The whole text then goes through the code page 437 conversions, where an exact result
// must equal the ordinary one and survive the way to UTF-8 and back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);

    std::vector<char32_t> from_text;
    // There is no increment here: next_utf8 moves `at` itself, and the check below stops a call
    // that stands still.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const auto ch = next_utf8(text, at);
        fuzz::require(at > start && at - start <= 4 && at <= text.size(), "next_utf8 moves one to four bytes on");
        if (!ch) {
            fuzz::require(at == start + 1, "a byte that starts no character is passed over alone");
            continue;
        }
        fuzz::require(*ch <= 0x10FFFF && (*ch < 0xD800 || *ch > 0xDFFF), "next_utf8 gives only characters");
        std::string again;
        append_utf8(again, *ch);
        // This also rules out overlong forms: C0 AF read as '/' would be encoded again as the
        // single byte 2F.
        fuzz::require(again == text.substr(start, at - start), "a character decoded is its bytes encoded");
        from_text.push_back(*ch);
    }

    std::vector<char32_t> from_stream;
    Utf8Decoder decoder;
    for (std::uint8_t byte : text)
        if (const auto ch = decoder.feed(byte)) from_stream.push_back(*ch);
    // Both decoders must recover from malformed bytes alike, so a change to one's recovery has to
    // be matched in the other.
    fuzz::require(from_stream == from_text, "the terminal's decoder reads what the files' decoder reads");

    const std::string cp437 = utf8_to_cp437(text);
    if (const auto exact = utf8_to_cp437_exact(text)) {
        fuzz::require(*exact == cp437, "an exact conversion is the conversion");
        fuzz::require(utf8_to_cp437_exact(cp437_to_utf8(*exact)) == *exact, "code page 437 goes to UTF-8 and back");
    }
    // The result is dropped; the call only has to cope with every code that turns up.
    for (char c : cp437) cp437_upper(static_cast<std::uint8_t>(c));
    return 0;
}
