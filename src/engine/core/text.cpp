/*
 * Basic string operations that return new strings and leave their input alone. Split does the work
 * for SplitNonEmpty and Replace, while Trim steps through whole UTF-8 characters with the utf8
 * functions. The case and digit functions look at single bytes and act on ASCII only, so the bytes
 * of longer characters pass through unchanged.
 */
#include "engine/core/text.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace text {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// The shift is the distance between the cases: 32 turns 'A' (65) into 'a' (97), and -32 goes back.
std::string ShiftLetters(std::string_view whole, bool (*applies)(char), int shift) {
    std::string shifted(whole);
    for (char& c : shifted) {
        if (applies(c)) c = static_cast<char>(c + shift);
    }
    return shifted;
}

} // namespace

std::vector<std::string> Split(std::string_view whole, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without using up any text, so it
    // skips the loop and the whole text is one piece. With a comma, "a,,b" gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t end = whole.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(whole.substr(0, end));
        whole.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(whole);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view whole, std::string_view separator) {
    std::vector<std::string> pieces = Split(whole, separator);
    std::erase(pieces, "");
    return pieces;
}

// An empty text to look for changes nothing, as Split then returns the whole in one piece.
std::string Replace(std::string_view whole, std::string_view from, std::string_view to) {
    return Join(Split(whole, from), to);
}

std::string Trim(std::string_view whole) {
    // Both start at the end, so a text of white space alone gives an empty result. For "  a b "
    // first becomes 2 and end 5, which keeps "a b".
    std::size_t first = whole.size();
    std::size_t end = whole.size();
    for (std::size_t offset = 0; offset < whole.size();) {
        const std::size_t start = offset;
        if (utf8::IsWhiteSpace(utf8::Next(whole, offset))) continue;
        first = std::min(first, start);
        end = offset;
    }
    return std::string(whole.substr(first, end - first));
}

std::string ToLower(std::string_view whole) {
    return ShiftLetters(whole, IsUpper, 'a' - 'A');
}

std::string ToUpper(std::string_view whole) {
    return ShiftLetters(whole, IsLower, 'A' - 'a');
}

bool Contains(std::string_view whole, std::string_view piece) {
    return whole.find(piece) != std::string_view::npos;
}

bool IsDigits(std::string_view whole) {
    return !whole.empty() && std::ranges::all_of(whole, IsDigit);
}

std::string UrlEscape(std::string_view whole) {
    std::string escaped;
    for (const char c : whole) {
        if (IsDigit(c) || IsLower(c) || IsUpper(c) || Contains("-._~", {&c, 1})) {
            escaped += c;
        } else {
            // Works byte by byte, so a two-byte character such as é becomes "%C3%A9". The cast
            // keeps bytes above 127 from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace text
