// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of an export as UTF-8 text: a byte-order mark taken off, UTF-16 (which
// spreadsheets write as "Unicode text") converted, and a file that is not UTF-8 read as
// Windows-1252, the code page spreadsheets on Western Windows save in.
#pragma once

#include <string>
#include <string_view>

namespace qu::import {

struct SourceText {
    std::string utf8;
    bool read_as_windows_1252 = false;  // the bytes were not UTF-8
};

SourceText decode_source(std::string bytes);

// The text with each combining accent that follows its letter (as some systems save é:
// e and U+0301) joined to it, for the Spanish letters that have one character: á é í ó ú
// ü ñ and their capitals.
std::string compose_accents(std::string utf8);

}  // namespace qu::import
