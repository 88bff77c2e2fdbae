// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_encoding.h"

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace qu {
namespace {

bool is_utf8_with_multibyte(std::string_view text) {
    bool multibyte = false;
    for (std::size_t at = 0; at < text.size();) {
        // Most of a list is ASCII: those bytes are passed here, without a decoding step.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        if (!next_utf8(text, at)) return false;
        multibyte = true;
    }
    return multibyte;
}

}  // namespace

TextEncoding detect_text_encoding(std::string_view bytes, bool more_follows) {
    if (bytes.starts_with(byte_order_mark)) return TextEncoding::utf8;
    bytes = bytes.substr(0, text_chunk_size);
    const std::size_t mark = bytes.find(static_cast<char>(end_of_file_mark));
    if (mark != std::string_view::npos)
        bytes = bytes.substr(0, mark);
    else if (more_follows || bytes.size() == text_chunk_size)
        bytes = bytes.substr(0, whole_utf8_prefix(bytes));
    return is_utf8_with_multibyte(bytes) ? TextEncoding::utf8 : TextEncoding::cp437;
}

std::size_t whole_utf8_prefix(std::string_view bytes) {
    // A character is at most four bytes: look back over the last three for its lead.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (byte < 0x80) return bytes.size();
        if (byte < 0xC0) continue;  // a continuation byte
        const auto lead = utf8_lead(byte);
        if (!lead) return bytes.size();  // no sequence opens here: nothing to hold back
        return static_cast<std::size_t>(lead->continuation_bytes) + 1 > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

std::string decode_text_file(std::string bytes) {
    if (detect_text_encoding(bytes) == TextEncoding::cp437) return bytes;
    std::string_view text = bytes;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    return utf8_to_cp437(text);
}

}  // namespace qu
