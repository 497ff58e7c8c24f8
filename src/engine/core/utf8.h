#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8 throughout, and a "character" is a code point. Bytes that are not UTF-8 read as `replacement`.
namespace utf8 {

constexpr char32_t replacement = U'\uFFFD';

/// The character that starts at `offset`, which must be inside the text; moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character that ends at `offset` starts; 0 at the start of the text.
std::size_t Previous(std::string_view text, std::size_t offset);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

int Count(std::string_view text);
/// The length in UTF-16 units, in which an emoji counts twice.
int Utf16Length(std::string_view text);
/// The first `count` characters, or all if there are fewer.
std::string Left(std::string_view text, int count);
/// As many whole characters as fit in that many UTF-16 units.
std::string LeftUtf16(std::string_view text, int units);

bool IsValid(std::string_view text);
/// The text with `replacement` in place of whatever is not UTF-8.
std::string Sanitize(std::string_view text);

/// Mathematical, currency, modifier and other symbols: the categories Sm, Sc, Sk and So.
bool IsSymbol(char32_t character);
bool IsPunctuation(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

} // namespace utf8
