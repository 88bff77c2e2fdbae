// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal hands the programs: the codes ncurses reports, turned into DOS keys;
// the bytes of typed UTF-8; and the colours the launcher passes in the environment.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/utf8_decoder.h"

using namespace qu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Five bytes a key: whether get_wch said KEY_CODE_YES, then the code.
    for (std::size_t at = 0; at + 5 <= size; at += 5) {
        const unsigned code = data[at + 1] | data[at + 2] << 8 | data[at + 3] << 16 |
                              static_cast<unsigned>(data[at + 4]) << 24;
        const auto keys = translate_key(data[at] & 1, code);
        fuzz::require(keys.size() <= 2, "a key is one byte, or 0 and a scan code");
        if (keys.size() == 2) fuzz::require(keys[0] == 0 && keys[1] != 0, "an extended key is 0 and its scan code");
    }

    Utf8Decoder decoder;
    for (std::size_t at = 0; at < size; ++at) {
        if (data[at] == 0xFF) decoder.reset();  // as when a function key comes between bytes
        decoder.feed(data[at]);
    }

    // The environment's text ends at its first NUL, as c_str() makes it.
    const std::string text(fuzz::as_text(data, size));
    if (const auto colours = parse_start_colours(text.c_str()))
        fuzz::require(parse_start_colours(start_colours_text(*colours).c_str()) == colours,
                      "the colours handed on are read back the same");
    return 0;
}
