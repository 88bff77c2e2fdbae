// SPDX-License-Identifier: GPL-3.0-or-later
// How the bytes of a text file become the code page 437 text the programs read. Lists
// come from DOS editors (code page 437 bytes) and from today's editors (UTF-8); each file
// is taken one way or the other as a whole. A code page 437 accent byte standing alone is
// never valid UTF-8, so a file in code page 437 is not mistaken for UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qu {

enum class TextEncoding { cp437, utf8 };

// The bytes a UTF-8 file may begin with to say what it is.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// A file is read, and its encoding decided, this many bytes at a time: its first chunk
// says how the whole file is read, however long it is.
inline constexpr std::size_t text_chunk_size = 256 * 1024;

// UTF-8 when `bytes` start with a byte-order mark, or when the text of the first chunk
// before its first Ctrl-Z (the part a program reads) is valid UTF-8 holding at least one
// multi-byte sequence; code page 437 otherwise. `more_follows`: the file goes on after
// `bytes`, so a character cut by their end is not a fault.
TextEncoding detect_text_encoding(std::string_view bytes, bool more_follows = false);

// The length of the longest start of `bytes` that ends on a whole UTF-8 character: all of
// it, unless its last bytes begin a character that the next chunk completes.
std::size_t whole_utf8_prefix(std::string_view bytes);

// The file's text in code page 437: a UTF-8 file converted, without its byte-order mark,
// each letter code page 437 lacks (and each invalid byte) becoming '?'; any other file
// as it is.
std::string decode_text_file(std::string bytes);

}  // namespace qu
