/*
 * Turns numbers into text and back through a few shared helpers: General, Shortest and Fixed
 * write, Parse reads, and Saturate narrows. The writers settle NaN and infinity first, since their
 * later steps need digits. Fixed also relies on ParseInt to read an exponent.
 */
#include "engine/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/big_int.h"
#include "engine/core/text.h"

namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

std::string NonFiniteText(double number) {
    if (std::isnan(number)) return "NaN";
    return number < 0 ? "-Infinity" : "Infinity";
}

std::string General(double number, int significantDigits) {
    if (!std::isfinite(number)) return NonFiniteText(number);
    // The comparison also catches negative zero, which fmt would write as "-0".
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
}

template <class T>
std::string Shortest(T number) {
    if (!std::isfinite(number)) return NonFiniteText(number);
    return number == 0 ? "0" : text::ToUpper(fmt::format("{}", number));
}

/// Rounds in decimal, as a reader would: in binary 2.675 lies just below the tie.
std::string Fixed(double number, int significantDigits, int decimals) {
    if (!std::isfinite(number)) return NonFiniteText(number);
    decimals = std::max(decimals, 0);
    // For 2.675 with 15 digits and two decimals, the significand is 267500000000000 and the shift
    // 0 - 14 + 2 = -12. Adding half of the divisor 10^12 and dividing gives 268, hence "2.68".
    const auto scientific = text::Split(fmt::format("{:.{}e}", std::abs(number), significantDigits - 1), "e");
    const BigInt significand = *BigInt::Parse(text::Replace(scientific[0], ".", ""));
    const int shift = *ParseInt(scientific[1]) - (significantDigits - 1) + decimals;
    // Unless the shift is 0, one of the two powers has a negative exponent, and the arithmetic
    // needs that one to be 1.
    const BigInt divisor = BigInt::Pow(10, -shift);
    const BigInt scaled = (significand * BigInt::Pow(10, shift) + divisor / 2) / divisor;

    // Padding guarantees a digit before the point: 5 with two decimals becomes "005", then "0.05".
    std::string digits = fmt::format("{:0>{}}", scaled.ToString(), decimals + 1);
    if (decimals > 0) digits.insert(digits.end() - decimals, '.');
    return number < 0 && !scaled.IsZero() ? "-" + digits : digits;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = text::Trim(text);
    // std::from_chars takes no leading plus, so it is skipped here. In "+-5" it stays, so that the
    // text fails instead of reading as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    T number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, number);
    // For "12abc" from_chars succeeds but stops after "12", and it accepts "inf" and "nan", hence
    // the two further tests.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
T Saturate(double number) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, so equality must saturate too:
    // casting that value would be undefined.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(number);
}

} // namespace

std::string FloatText(float number) {
    return General(number, floatDigits);
}

std::string DoubleText(double number) {
    return General(number, doubleDigits);
}

std::string ShortestText(float number) {
    return Shortest(number);
}

std::string ShortestText(double number) {
    return Shortest(number);
}

std::string FixedText(float number, int decimals) {
    return Fixed(number, floatDigits, decimals);
}

std::string FixedText(double number, int decimals) {
    return Fixed(number, doubleDigits, decimals);
}

std::string PaddedText(std::int64_t number, int digits) {
    // The width counts the minus sign, so -7 with three digits needs four places.
    return fmt::format("{:0{}}", number, std::max(digits, 1) + (number < 0));
}

std::string ThousandsText(std::int64_t number) {
    return ThousandsText(std::to_string(number));
}

std::string ThousandsText(std::string digits) {
    constexpr int groupSize = 3;
    const int firstDigit = digits.starts_with('-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid. "-123456" gets a comma at 4
    // and stops at 1, so none follows the sign.
    for (auto at = std::ssize(digits) - groupSize; at > firstDigit; at -= groupSize)
        digits.insert(digits.begin() + at, ',');
    return digits;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = text::ToLower(text::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int SaturateToInt(double number) {
    return Saturate<int>(number);
}

std::int64_t SaturateToInt64(double number) {
    return Saturate<std::int64_t>(number);
}

int FloorToInt(double number) {
    return SaturateToInt(std::floor(number));
}

int CeilToInt(double number) {
    return SaturateToInt(std::ceil(number));
}

int RoundToInt(double number) {
    return SaturateToInt(std::nearbyint(number));
}
