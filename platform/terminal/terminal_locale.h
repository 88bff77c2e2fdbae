// SPDX-License-Identifier: GPL-3.0-or-later
// The program's locale, from the environment, and the character set the terminal speaks.
#pragma once

#include <optional>

#include "platform/terminal/charset.h"

namespace qu {

struct TerminalLocale {
    bool usable = false;
    // The terminal's 8-bit character set; nothing for a UTF-8 terminal.
    std::optional<SingleByteCharset> charset;
};

// A UTF-8 locale is used as it is, and so is an 8-bit one (ISO-8859-1, -15 ...) in its
// own charset. Only the C and POSIX locales, which name no charset a terminal is set
// to, fall back to a UTF-8 locale for the characters; without one the locale is not usable.
TerminalLocale set_terminal_locale();

}  // namespace qu
