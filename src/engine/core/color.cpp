/*
 * Reads colours written as text. A leading # chooses the hexadecimal forms, which are all widened
 * to eight digits and read as one number; anything else is looked up in the table of names.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::optional<Color> ParseHex(std::string_view digits) {
    std::string full;
    if (digits.size() == 3 || digits.size() == 4) {
        // Doubles each digit, so "f80" becomes "ff8800", and then "ff8800ff" once the opaque alpha
        // is added below.
        for (const char digit : digits) full.append(2, digit);
    } else {
        full = digits;
    }
    if (full.size() == 6) full += "ff";

    std::uint32_t value = 0;
    const char* end = full.data() + full.size();
    // Eight digits just fit 32 bits. Parsing stops at the first character that is not a hex digit,
    // so stopping before the end means bad input.
    if (full.size() != 8 || std::from_chars(full.data(), end, value, 16).ptr != end) return std::nullopt;
    return Color::Rgb(value >> 8, static_cast<float>(value & 0xff) / 255);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // Taking the character as unsigned matters, since tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, hex] : namedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Rgb(hex);
    }
    return std::nullopt;
}
