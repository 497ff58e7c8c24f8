/*
 * Reads and writes UTF-8 by code point on top of ICU's macros. Next is the one decoder: counting,
 * cutting and Decode all advance through the text with it, so they agree on how malformed bytes
 * are divided into replacement characters. Measure and Cut take a function that gives the length
 * of a character, which lets the same loops serve both code points and UTF-16 units.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace utf8 {
namespace {

const std::uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

int OneEach(char32_t) {
    return 1;
}

int Utf16Units(char32_t character) {
    // 1 up to U+FFFF and 2 above it, where UTF-16 needs a surrogate pair.
    return U16_LENGTH(character);
}

int Measure(std::string_view text, int (*lengthOf)(char32_t)) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) length += lengthOf(Next(text, offset));
    return length;
}

std::string Cut(std::string_view text, int room, int (*lengthOf)(char32_t)) {
    std::size_t end = 0;
    // end moves up only after a character has fitted, since the break skips that step. With "a",
    // an emoji and room for 2 units, "a" leaves 1, the emoji brings it to -1, and only "a" is
    // returned. No room, or a negative one, gives an empty text.
    for (std::size_t offset = 0; offset < text.size(); end = offset) {
        room -= lengthOf(Next(text, offset));
        if (room < 0) break;
    }
    return std::string(text.substr(0, end));
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(BytesOf(text), offset, text.size(), character);
    return character;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    auto start = static_cast<std::int32_t>(std::min(offset, text.size()));
    // ICU's macro steps back before it looks, so at 0 it would read in front of the text.
    if (start > 0) U8_BACK_1(BytesOf(text), 0, start);
    return start;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(char32_t character) {
    // U8_LENGTH is 0 for surrogates and for values past U+10FFFF, and the unsafe append checks
    // nothing, so these must be replaced before the buffer is sized.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = replacement;
    std::string bytes(U8_LENGTH(character), '\0');
    std::size_t offset = 0;
    U8_APPEND_UNSAFE(bytes, offset, character);
    return bytes;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += Encode(character);
    return text;
}

int Count(std::string_view text) {
    return Measure(text, OneEach);
}

int Utf16Length(std::string_view text) {
    return Measure(text, Utf16Units);
}

std::string Left(std::string_view text, int count) {
    return Cut(text, count, OneEach);
}

std::string LeftUtf16(std::string_view text, int units) {
    return Cut(text, units, Utf16Units);
}

bool IsValid(std::string_view text) {
    // Compares the round trip instead of looking for the replacement character, which may rightly
    // be in a valid text.
    return Sanitize(text) == text;
}

std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

bool IsSymbol(char32_t character) {
    return U_GET_GC_MASK(character) & U_GC_S_MASK;
}

bool IsPunctuation(char32_t character) {
    return u_ispunct(character);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(character);
}

bool IsControl(char32_t character) {
    // Matches the category Cc alone, so format characters such as the zero-width joiner do not
    // count.
    return u_charType(character) == U_CONTROL_CHAR;
}

} // namespace utf8
