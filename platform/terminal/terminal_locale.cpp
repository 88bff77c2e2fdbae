// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_locale.h"

#include <array>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

namespace qu {
namespace {

// Asks about the LC_CTYPE locale in force at the call, so the answer has to be taken anew after
// every setlocale.
bool utf8_codeset() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

bool c_locale() {
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

SingleByteCharset charset_of_locale() {
    std::array<char32_t, 256> characters{};
    for (int b = 0; b < 256; ++b) {
        // btowc gives WEOF for a byte that is no character by itself; such bytes are marked
        // no_character in the table.
        std::wint_t ch = std::btowc(b);
        characters[static_cast<std::size_t>(b)] =
            ch == WEOF ? SingleByteCharset::no_character : static_cast<char32_t>(ch);
    }
    return SingleByteCharset(characters);
}

}  // namespace

TerminalLocale set_terminal_locale() {
    std::setlocale(LC_ALL, "");
    if (utf8_codeset()) return {true, std::nullopt};
    if (!c_locale()) return {true, charset_of_locale()};
    // The first name that is both installed and really UTF-8 wins. Only LC_CTYPE changes; the
    // other categories stay as they were.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && utf8_codeset()) return {true, std::nullopt};
    return {};
}

}  // namespace qu
