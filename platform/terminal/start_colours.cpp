#include "platform/terminal/start_colours.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text_screen.h"

namespace qu {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::uint8_t> parse_start_colours(const char* text) {
    if (!text || !text[0] || !text[1] || text[2]) return std::nullopt;
    int high = hex_digit(text[0]), low = hex_digit(text[1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::uint8_t>((high * 16 + low) & 0x7F);
}

std::uint8_t start_colours_from_environment() {
    return parse_start_colours(std::getenv(start_colours_variable)).value_or(normal_attribute);
}

std::string start_colours_text(std::uint8_t attribute) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", attribute);
    return text;
}

}  // namespace qu
