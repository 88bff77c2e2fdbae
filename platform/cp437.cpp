// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp437.h"

#include <array>

#include "platform/utf8.h"

namespace qu {
namespace {

// One row per sixteen codes, 0x00-0x1F and 0x7F-0xFF; 0x20-0x7E are ASCII.
constexpr std::array<char32_t, 32> low_glyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

// Indexed by code - 128, and unicode_to_cp437 turns a position back into a code, so order is
// everything: entry 2 is é, code 130. Inserting or dropping one entry would shift the codes after
// it in both directions.
constexpr std::array<char32_t, 128> high_glyphs = {
    // 0x80: accented capitals and small letters
    U'\u00C7',
    U'\u00FC',
    U'\u00E9',
    U'\u00E2',
    U'\u00E4',
    U'\u00E0',
    U'\u00E5',
    U'\u00E7',
    U'\u00EA',
    U'\u00EB',
    U'\u00E8',
    U'\u00EF',
    U'\u00EE',
    U'\u00EC',
    U'\u00C4',
    U'\u00C5',
    // 0x90
    U'\u00C9',
    U'\u00E6',
    U'\u00C6',
    U'\u00F4',
    U'\u00F6',
    U'\u00F2',
    U'\u00FB',
    U'\u00F9',
    U'\u00FF',
    U'\u00D6',
    U'\u00DC',
    U'\u00A2',
    U'\u00A3',
    U'\u00A5',
    U'\u20A7',
    U'\u0192',
    // 0xA0: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    U'\u00E1',
    U'\u00ED',
    U'\u00F3',
    U'\u00FA',
    U'\u00F1',
    U'\u00D1',
    U'\u00AA',
    U'\u00BA',
    U'\u00BF',
    U'\u2310',
    U'\u00AC',
    U'\u00BD',
    U'\u00BC',
    U'\u00A1',
    U'\u00AB',
    U'\u00BB',
    // 0xB0: shades and box drawing
    U'\u2591',
    U'\u2592',
    U'\u2593',
    U'\u2502',
    U'\u2524',
    U'\u2561',
    U'\u2562',
    U'\u2556',
    U'\u2555',
    U'\u2563',
    U'\u2551',
    U'\u2557',
    U'\u255D',
    U'\u255C',
    U'\u255B',
    U'\u2510',
    // 0xC0
    U'\u2514',
    U'\u2534',
    U'\u252C',
    U'\u251C',
    U'\u2500',
    U'\u253C',
    U'\u255E',
    U'\u255F',
    U'\u255A',
    U'\u2554',
    U'\u2569',
    U'\u2566',
    U'\u2560',
    U'\u2550',
    U'\u256C',
    U'\u2567',
    // 0xD0
    U'\u2568',
    U'\u2564',
    U'\u2565',
    U'\u2559',
    U'\u2558',
    U'\u2552',
    U'\u2553',
    U'\u256B',
    U'\u256A',
    U'\u2518',
    U'\u250C',
    U'\u2588',
    U'\u2584',
    U'\u258C',
    U'\u2590',
    U'\u2580',
    // 0xE0: Greek letters and mathematics
    U'\u03B1',
    U'\u00DF',
    U'\u0393',
    U'\u03C0',
    U'\u03A3',
    U'\u03C3',
    U'\u00B5',
    U'\u03C4',
    U'\u03A6',
    U'\u0398',
    U'\u03A9',
    U'\u03B4',
    U'\u221E',
    U'\u03C6',
    U'\u03B5',
    U'\u2229',
    // 0xF0
    U'\u2261',
    U'\u00B1',
    U'\u2265',
    U'\u2264',
    U'\u2320',
    U'\u2321',
    U'\u00F7',
    U'\u2248',
    U'\u00B0',
    U'\u2219',
    U'\u00B7',
    U'\u221A',
    U'\u207F',
    U'\u00B2',
    U'\u25A0',
    U'\u00A0',
};

}  // namespace

char32_t cp437_to_unicode(std::uint8_t code) {
    if (code < 32) return low_glyphs[code];
    // 127 lies outside both tables; it has to be answered before the last line, where code - 128
    // would be -1.
    if (code == 127) return U'\u2302';
    if (code < 127) return code;
    return high_glyphs[code - 128];
}

// Leaves out low_glyphs, so a picture such as U+263A gets no code although cp437_to_unicode(1)
// yields it. A code found here maps back to the same character.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch) {
    if (ch >= 32 && ch < 127) return static_cast<std::uint8_t>(ch);
    // Matches the exact code point, not the look: micro sign U+00B5 is 0xE6, while Greek mu U+03BC
    // finds nothing.
    for (std::size_t i = 0; i < high_glyphs.size(); ++i)
        if (high_glyphs[i] == ch) return static_cast<std::uint8_t>(128 + i);
    return std::nullopt;
}

// The size of ch picks the length, one to four bytes: the lead byte takes the top bits and each
// following byte six more. ch is taken to be a valid code point.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        // For é, U+00E9: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits, 0x29, give 0xA9.
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// Control codes come out as their pictures: a line feed, 10, becomes U+25D9 and not a line break.
// utf8_to_cp437 is therefore no exact inverse for texts holding codes below 32.
std::string cp437_to_utf8(std::string_view text) {
    std::string out;
    for (char c : text) append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::optional<char32_t> next_utf8(std::string_view text, std::size_t& at) {
    // Moving on before any check is what leaves `at` just past this one byte on every early
    // return, so a caller's loop cannot stall.
    auto first = static_cast<std::uint8_t>(text[at++]);
    auto lead = utf8_lead(first);
    if (!lead) return std::nullopt;
    auto extra = static_cast<std::size_t>(lead->continuation_bytes);
    // `at` is at most text.size() here, so the subtraction cannot wrap.
    if (text.size() - at < extra) return std::nullopt;
    char32_t ch = first & lead->payload_mask;
    for (std::size_t k = 0; k < extra; ++k) {
        auto next = static_cast<std::uint8_t>(text[at + k]);
        if (!utf8_continues(*lead, static_cast<int>(k), next)) return std::nullopt;
        // For 0xC3 0xA9 the lead leaves 3, then 3 << 6 | 0x29 is 0xE9, é.
        ch = (ch << 6) | (next & 0x3Fu);
    }
    at += extra;
    return ch;
}

std::string utf8_to_cp437(std::string_view text) {
    std::string out;
    // Each step below consumes at least as many bytes as it writes, so this is enough.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // ASCII, control codes included, is the same in both: copied a run at a time.
        std::size_t ascii_end = at;
        while (ascii_end < text.size() && static_cast<unsigned char>(text[ascii_end]) < 0x80) ++ascii_end;
        if (ascii_end > at) {
            out.append(text.substr(at, ascii_end - at));
            at = ascii_end;
            continue;
        }
        // A malformed sequence costs one '?' for its first byte and the scan goes on at the next;
        // a well-formed character without a code costs one '?' for its whole sequence.
        auto ch = next_utf8(text, at);
        auto code = ch ? unicode_to_cp437(*ch) : std::nullopt;
        out.push_back(code ? static_cast<char>(*code) : '?');
    }
    return out;
}

// Has no shortcut for ASCII: every character passes through unicode_to_cp437, which is what makes
// a tab or line feed fail the whole text. An empty text gives an empty string, not nothing.
std::optional<std::string> utf8_to_cp437_exact(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        auto ch = next_utf8(text, at);
        auto code = ch ? unicode_to_cp437(*ch) : std::nullopt;
        if (!code) return std::nullopt;
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

std::uint8_t cp437_upper(std::uint8_t code) {
    if (code >= 'a' && code <= 'z') return static_cast<std::uint8_t>(code - 'a' + 'A');
    // Small letter, capital: the pairs code page 437 has both halves of.
    constexpr std::uint8_t pairs[][2] = {
        {0x81, 0x9A},  // ü Ü
        {0x82, 0x90},  // é É
        {0x84, 0x8E},  // ä Ä
        {0x86, 0x8F},  // å Å
        {0x87, 0x80},  // ç Ç
        {0x91, 0x92},  // æ Æ
        {0x94, 0x99},  // ö Ö
        {0xA4, 0xA5},  // ñ Ñ
    };
    // A letter whose capital the code page lacks, such as à (0x85), matches no pair and stays as
    // it is.
    for (const auto& pair : pairs)
        if (pair[0] == code) return pair[1];
    return code;
}

}  // namespace qu
