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

// UTF-8 when `bytes` start with a byte-order mark, or when the text before the first
// Ctrl-Z (the part a program reads) is valid UTF-8 holding at least one multi-byte
// sequence; code page 437 otherwise.
TextEncoding detect_text_encoding(std::string_view bytes);

// The file's text in code page 437: a UTF-8 file converted, without its byte-order mark,
// each letter code page 437 lacks (and each invalid byte) becoming '?'; any other file
// as it is.
std::string decode_text_file(std::string bytes);

}  // namespace qu
