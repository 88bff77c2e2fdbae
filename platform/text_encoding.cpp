#include "platform/text_encoding.h"

#include "platform/cp437.h"
#include "platform/files.h"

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

TextEncoding detect_text_encoding(std::string_view bytes) {
    if (bytes.starts_with(byte_order_mark)) return TextEncoding::utf8;
    return is_utf8_with_multibyte(bytes.substr(0, bytes.find(static_cast<char>(end_of_file_mark)))) ? TextEncoding::utf8
                                                                            : TextEncoding::cp437;
}

std::string decode_text_file(std::string bytes) {
    if (detect_text_encoding(bytes) == TextEncoding::cp437) return bytes;
    std::string_view text = bytes;
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    return utf8_to_cp437(text);
}

}  // namespace qu
