// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/html_text.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/cp437.h"

namespace qu::import {
namespace {

// Reduces HTML to plain UTF-8 text in one pass from left to right. html_to_text drops comments and
// tags, asks breaks_line whether a tag leaves a line feed behind, and has entity_value decode what
// stands between & and ;. Whatever fits none of these is copied as it is, so an unknown entity
// stays in the text.
struct Entity {
    std::string_view name;
    char32_t ch;
};

// The named entities a vocabulary field is likely to hold: markup, blanks and quotes, and
// the letters and signs of Spanish.
constexpr Entity entities[] = {
    {"amp", '&'},     {"lt", '<'},      {"gt", '>'},      {"quot", '"'},    {"apos", '\''},   {"nbsp", 0xA0},
    {"aacute", U'á'}, {"eacute", U'é'}, {"iacute", U'í'}, {"oacute", U'ó'}, {"uacute", U'ú'}, {"Aacute", U'Á'},
    {"Eacute", U'É'}, {"Iacute", U'Í'}, {"Oacute", U'Ó'}, {"Uacute", U'Ú'}, {"ntilde", U'ñ'}, {"Ntilde", U'Ñ'},
    {"uuml", U'ü'},   {"Uuml", U'Ü'},   {"iexcl", U'¡'},  {"iquest", U'¿'}, {"laquo", U'«'},  {"raquo", U'»'},
    {"ordf", U'ª'},   {"ordm", U'º'},   {"ndash", U'–'},  {"mdash", U'—'},  {"lsquo", U'‘'},  {"rsquo", U'’'},
    {"ldquo", U'“'},  {"rdquo", U'”'},  {"hellip", U'…'}, {"deg", U'°'},
};

// The character of the entity whose name (without & and ;) is `name`.
std::optional<char32_t> entity_value(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        // The number may be hexadecimal or decimal: #xE9 and #233 both give é.
        const bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // All the digits must be used up, so #12a is no entity and its text is kept.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
        // A number that is no character gives the replacement character instead of nothing, so the
        // entity is still consumed.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return 0xFFFD;
        return static_cast<char32_t>(value);
    }
    for (const Entity& e : entities)
        if (e.name == name) return e.ch;
    return std::nullopt;
}

// True for a tag that starts a new line of text: <br>, <div>, </div>, <p>, <li> ...
bool breaks_line(std::string_view tag) {
    std::size_t at = tag.starts_with('/') ? 1 : 0;
    // The name ends at the first character that is no letter or digit, so "br/" and "div class=x"
    // are recognised too.
    std::size_t end = at;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) ++end;
    std::string name(tag.substr(at, end - at));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "br" || name == "div" || name == "p" || name == "li";
}

}  // namespace

std::string html_to_text(std::string_view html) {
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        char c = html[at];
        // Comments come before tags because they may hold '>'; one that is never closed swallows
        // the rest.
        if (c == '<' && html.substr(at).starts_with("<!--")) {
            std::size_t end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
        } else if (c == '<' && at + 1 < html.size() &&
                   (std::isalpha(static_cast<unsigned char>(html[at + 1])) || html[at + 1] == '/')) {
            std::size_t end = html.find('>', at);
            if (end == std::string_view::npos) end = html.size();
            if (breaks_line(html.substr(at + 1, end - at - 1))) text += '\n';
            // For a tag without '>' this is one past html.size(), which ends the loop.
            at = end + 1;
        } else if (c == '&') {
            std::size_t end = html.find(';', at);
            std::optional<char32_t> value;
            // At most nine characters may stand between & and ;, so an ampersand in running text
            // is not paired with a distant semicolon.
            if (end != std::string_view::npos && end - at <= 10)
                value = entity_value(html.substr(at + 1, end - at - 1));
            if (value) {
                // The decoded character is not scanned again: "&amp;lt;" gives "&lt;" and not "<".
                append_utf8(text, *value);
                at = end + 1;
            } else {
                // Only the & is copied here; the characters after it take their own turns through
                // the loop.
                text += c;
                ++at;
            }
        } else {
            text += c;
            ++at;
        }
    }
    return text;
}

}  // namespace qu::import
