// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/charset.h"

#include "platform/cp437.h"

namespace qu {
namespace {

// Decides how a code page 437 glyph is written on a terminal, and converts between bytes and
// characters of a single-byte charset. With such a charset, terminal_glyph tries the line-drawing
// table, the charset itself, the symbol table and the plain letters in that order, and the first
// match wins. The result carries either a character or a line-drawing letter, and a non-zero
// letter takes precedence.
struct LineDrawing {
    char32_t character;
    char symbol;  // VT100 line-drawing letter
};

// Code page 437's lines, shades and symbols on the VT100 set, which has single lines
// only: a double line is drawn as a single one.
constexpr LineDrawing line_drawings[] =
    {
        {U'─', 'q'}, {U'═', 'q'}, {U'│', 'x'}, {U'║', 'x'}, {U'┌', 'l'}, {U'╔', 'l'}, {U'╒', 'l'}, {U'╓', 'l'},
        {U'┐', 'k'}, {U'╗', 'k'}, {U'╕', 'k'}, {U'╖', 'k'}, {U'└', 'm'}, {U'╚', 'm'}, {U'╘', 'm'}, {U'╙', 'm'},
        {U'┘', 'j'}, {U'╝', 'j'}, {U'╛', 'j'}, {U'╜', 'j'}, {U'├', 't'}, {U'╠', 't'}, {U'╞', 't'}, {U'╟', 't'},
        {U'┤', 'u'}, {U'╣', 'u'}, {U'╡', 'u'}, {U'╢', 'u'}, {U'┬', 'w'}, {U'╦', 'w'}, {U'╤', 'w'}, {U'╥', 'w'},
        {U'┴', 'v'}, {U'╩', 'v'}, {U'╧', 'v'}, {U'╨', 'v'}, {U'┼', 'n'}, {U'╬', 'n'}, {U'╪', 'n'}, {U'╫', 'n'},
        {U'░', 'a'}, {U'▒', 'a'}, {U'▓', 'a'},                            // shades: the checker board
        {U'█', '0'}, {U'▄', '0'}, {U'▀', '0'}, {U'▌', '0'}, {U'▐', '0'},  // blocks: the solid block
};

// Symbols the VT100 set has too, used where the charset lacks them.
constexpr LineDrawing symbols[] = {
    {U'↑', '-'}, {U'▲', '-'}, {U'↓', '.'}, {U'▼', '.'}, {U'→', '+'}, {U'►', '+'}, {U'←', ','}, {U'◄', ','}, {U'♦', '`'},
    {U'∙', '~'}, {U'•', '~'}, {U'°', 'f'}, {U'±', 'g'}, {U'≤', 'y'}, {U'≥', 'z'}, {U'π', '{'}, {U'£', '}'}, {U'·', '~'},
};

struct PlainLetter {
    char32_t character;
    char plain;
};

// The nearest plain letter of what code page 437 holds beyond ASCII.
constexpr PlainLetter plain_letters[] = {
    {U'Ç', 'C'}, {U'ü', 'u'}, {U'é', 'e'}, {U'â', 'a'}, {U'ä', 'a'}, {U'à', 'a'}, {U'å', 'a'},      {U'ç', 'c'},
    {U'ê', 'e'}, {U'ë', 'e'}, {U'è', 'e'}, {U'ï', 'i'}, {U'î', 'i'}, {U'ì', 'i'}, {U'Ä', 'A'},      {U'Å', 'A'},
    {U'É', 'E'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ò', 'o'}, {U'û', 'u'}, {U'ù', 'u'}, {U'ÿ', 'y'},      {U'Ö', 'O'},
    {U'Ü', 'U'}, {U'¢', 'c'}, {U'¥', 'Y'}, {U'ƒ', 'f'}, {U'á', 'a'}, {U'í', 'i'}, {U'ó', 'o'},      {U'ú', 'u'},
    {U'ñ', 'n'}, {U'Ñ', 'N'}, {U'ª', 'a'}, {U'º', 'o'}, {U'¿', '?'}, {U'¡', '!'}, {U'«', '<'},      {U'»', '>'},
    {U'α', 'a'}, {U'ß', 's'}, {U'µ', 'u'}, {U'÷', '/'}, {U'²', '2'}, {U'ⁿ', 'n'}, {U'\u00A0', ' '}, {U'≡', '='},
    {U'≈', '~'}, {U'¬', '-'}, {U'⌐', '-'}, {U'■', '#'}, {U'☺', 'o'}, {U'☻', 'o'},
};

bool c1_byte(std::uint8_t byte) { return byte >= 0x80 && byte <= 0x9F; }

// Works on each of the tables, whatever its length and row type. The pointer returned leads into
// the table itself, so it stays valid as long as the table does; null means that no row has the
// character.
template <typename Row, std::size_t n>
const Row* find(const Row (&rows)[n], char32_t ch) {
    for (const Row& row : rows)
        if (row.character == ch) return &row;
    return nullptr;
}

}  // namespace

std::optional<char32_t> SingleByteCharset::character(std::uint8_t byte) const {
    char32_t ch = characters_[byte];
    // The marker for an unused byte is turned into an empty result here, so callers never see it
    // as a character.
    if (ch == no_character) return std::nullopt;
    return ch;
}

std::optional<std::uint8_t> SingleByteCharset::byte(char32_t ch) const {
    // Searches upwards from byte 0, so if two bytes stand for the same character the lower one is
    // given.
    for (std::size_t b = 0; b < characters_.size(); ++b)
        if (characters_[b] == ch) return static_cast<std::uint8_t>(b);
    return std::nullopt;
}

TerminalGlyph terminal_glyph(std::uint8_t code, const SingleByteCharset* charset) {
    char32_t ch = cp437_to_unicode(code);
    if (!charset) return {ch, 0};
    // Lines and blocks are looked up before the charset, so a frame is drawn from one set even
    // where the charset holds some of its pieces.
    if (const auto* line = find(line_drawings, ch)) return {U' ', line->symbol};
    // A byte below 0x20, 0x7F or one in 0x80-0x9F would act as a control code, so such a match is
    // passed over and the tables below decide. In ISO-8859-1 "é" is 0xE9 and is kept as it is.
    if (auto byte = charset->byte(ch); byte && *byte >= 0x20 && *byte != 0x7F && !c1_byte(*byte)) return {ch, 0};
    // Reached only when the charset has no usable byte: "°" stays itself in ISO-8859-1, which
    // holds it, while "→" becomes the symbol "+".
    if (const auto* symbol = find(symbols, ch)) return {U' ', symbol->symbol};
    // In ISO-8859-1 "ƒ" ends here as "f"; "Γ" has no row in the tables and falls through to "?".
    if (const auto* letter = find(plain_letters, ch)) return {static_cast<char32_t>(letter->plain), 0};
    return {U'?', 0};
}

}  // namespace qu
