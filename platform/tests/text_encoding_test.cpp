// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace qu {
namespace {

// Checks the choice between code page 437 and UTF-8, first through decode_text_file on whole small
// files and then through detect_text_encoding alone. The expected text is in code page 437, so á
// goes in as C3 A1 and comes out as A0. Without a byte-order mark, one invalid sequence before
// Ctrl-Z leaves every byte as it was. With a mark the file is UTF-8 whatever follows, and the
// invalid byte becomes '?'.
TEST(DecodeTextFile, Utf8FilesBecomeCodePage437AndOthersStayAsTheyAre) {
    const struct {
        const char* why;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain ASCII", "el sol\r\n", "el sol\r\n"},
        {"code page 437 accents",
         "s\xA0"
         "bado, ma\xA4"
         "ana\r\n",
         "s\xA0"
         "bado, ma\xA4"
         "ana\r\n"},
        {"UTF-8 accents",
         "s\xC3\xA1"
         "bado, ma\xC3\xB1"
         "ana\r\n",
         "s\xA0"
         "bado, ma\xA4"
         "ana\r\n"},
        {"UTF-8 capitals and marks", "\xC3\x89l \xC2\xBF\xC2\xA1\n", "\x90l \xA8\xAD\n"},
        {"byte-order mark, ASCII only",
         "\xEF\xBB\xBF"
         "el sol\n",
         "el sol\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF", ""},
        {"letters code page 437 lacks", "\xC3\xA3o, \xE2\x82\xAC, \xF0\x9F\x98\x80\n", "?o, ?, ?\n"},
        {"box drawing in UTF-8", "\xE2\x95\x94\xE2\x95\x90\n", "\xC9\xCD\n"},
        // Two code page 437 bytes that happen to form a UTF-8 sequence are rare; one bad
        // byte anywhere keeps the whole file byte for byte.
        {"UTF-8 then a lone code page 437 byte",
         "s\xC3\xA1"
         "bado\r\nm\xA0s\r\n",
         "s\xC3\xA1"
         "bado\r\nm\xA0s\r\n"},
        {"sequence cut at the end", "caf\xC3", "caf\xC3"},
        {"overlong form", "\xC0\xA1", "\xC0\xA1"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        // What follows Ctrl-Z is never read, so it does not decide.
        {"UTF-8 before Ctrl-Z", "m\xC3\xA1s\r\n\x1A\xA0\x80", "m\xA0s\r\n\x1A??"},
        {"UTF-8 only after Ctrl-Z", "m\xA0s\x1A\xC3\xA1", "m\xA0s\x1A\xC3\xA1"},
        {"invalid byte after a byte-order mark",
         "\xEF\xBB\xBF"
         "m\xA0s\n",
         "m?s\n"},
        {"control codes kept", "\xC3\xA1\t\x7F\r", "\xA0\t\x7F\r"},
    };
    // Both sides are converted to UTF-8 so that a mismatch prints as letters and not as raw bytes.
    for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(decode_text_file(c.bytes)), cp437_to_utf8(c.text)) << c.why;
}

TEST(DetectTextEncoding, NeedsAMultiByteSequenceOrAByteOrderMark) {
    // Plain ASCII reads the same in both encodings, so it and the empty text are reported as code
    // page 437.
    EXPECT_EQ(detect_text_encoding("plain"), TextEncoding::cp437);
    EXPECT_EQ(detect_text_encoding(""), TextEncoding::cp437);
    EXPECT_EQ(detect_text_encoding("\xEF\xBB\xBF"), TextEncoding::utf8);
    EXPECT_EQ(detect_text_encoding("\xC3\xB1"), TextEncoding::utf8);
    // This is ñ in code page 437; in UTF-8 it is a continuation byte with no lead before it.
    EXPECT_EQ(detect_text_encoding("\xA4"), TextEncoding::cp437);
}

}  // namespace
}  // namespace qu
