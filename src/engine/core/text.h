#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Everyday work on strings.
namespace text {

/// The pieces between separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view whole, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view whole, std::string_view separator);

/// Joins anything that fmt can write.
template <class Items>
std::string Join(const Items& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

/// Replaces every occurrence, from left to right; what was put in is not searched again.
std::string Replace(std::string_view whole, std::string_view from, std::string_view to);
/// Without the white space at either end, the ideographic space included.
std::string Trim(std::string_view whole);

/// Only the letters A to Z change case.
std::string ToLower(std::string_view whole);
std::string ToUpper(std::string_view whole);

bool Contains(std::string_view whole, std::string_view piece);
/// Whether there is at least one character, and all are 0 to 9.
bool IsDigits(std::string_view whole);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view whole);

} // namespace text
