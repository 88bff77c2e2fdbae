// SPDX-License-Identifier: GPL-3.0-or-later
// A text file's bytes: its encoding told, its text decoded, and the file read by line and
// by character as the readers read it.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

using namespace qu;

// Checks file reading against the same bytes decoded in memory. The input is decoded first, then
// written to TEXT.DAT and read twice through TextFile, by line and by character, with the decoded
// size as the limit for both passes. A ProgramEnd thrown on the way ends the run as an ordinary
// result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::as_text(data, size));
    const TextEncoding encoding = detect_text_encoding(bytes);
    const std::string text = decode_text_file(bytes);
    // The other branch asks for strictly fewer bytes, so an empty input, which cannot shrink, has
    // to be told as cp437.
    if (encoding == TextEncoding::cp437)
        fuzz::require(text == bytes, "a code page 437 file is read as it is");
    else
        fuzz::require(text.size() < bytes.size(), "a UTF-8 file gives one code for each character");

    fuzz::write_input("TEXT.DAT", bytes);
    fuzz::FuzzPlatform run;
    try {
        auto lines = TextFile::open(run.platform, "TEXT.DAT");
        fuzz::require(lines.has_value(), "the file written can be opened");
        std::size_t read = 0;
        while (auto line = lines->read_line()) {
            fuzz::require(line->size() <= max_line_length, "a line holds at most 255 characters");
            fuzz::require(line->find_first_of("\r\n") == std::string::npos, "a line holds no line end");
            // Line ends are not counted, so the sum may stay below text.size() but must not pass
            // it.
            read += line->size();
            fuzz::require(read <= text.size(), "lines hold no more than the text");
        }
        fuzz::require(lines->at_end(), "no line left means the end");
        // The line pass has used up its reader; a second open starts again at the first byte.
        auto characters = TextFile::open(run.platform, "TEXT.DAT");
        std::size_t count = 0;
        while (auto c = characters->read_char()) {
            fuzz::require(*c != end_of_file_mark, "Ctrl-Z ends the file");
            // Counting before comparing makes a reader that never ends fail at text.size() + 1
            // characters.
            fuzz::require(++count <= text.size(), "characters are those of the text");
        }
    } catch (const ProgramEnd&) {}
    return 0;
}
