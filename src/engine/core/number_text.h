#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back, the same in every locale. What is not finite reads "NaN", "Infinity" or "-Infinity".

/// Up to 7 significant digits: "1.05", "0.0001", and with an exponent beyond those: "1E+07", "1E-05".
std::string FloatText(float number);
/// The same with up to 15 significant digits.
std::string DoubleText(double number);
/// The fewest digits that read back as the same number.
std::string ShortestText(float number);
std::string ShortestText(double number);
/// That many decimals of the number as `FloatText` or `DoubleText` shows it, a tie rounding away from zero:
/// 3.125 to two decimals is "3.13".
std::string FixedText(float number, int decimals);
std::string FixedText(double number, int decimals);
/// At least that many digits: "007", "-007".
std::string PaddedText(std::int64_t number, int digits);
/// "1,234,567".
std::string ThousandsText(std::int64_t number);
/// The same for a whole number that is already text.
std::string ThousandsText(std::string digits);

// The parsers take the whole text or fail. White space around it and a leading "+" are allowed; a number that does
// not fit the type, or is not finite, fails.

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The casts give the nearest limit for a number that does not fit, and 0 for NaN.

/// Drops the fraction. Also serves to narrow a 64-bit integer.
int SaturateToInt(double number);
std::int64_t SaturateToInt64(double number);
int FloorToInt(double number);
int CeilToInt(double number);
/// A half goes to the even neighbour.
int RoundToInt(double number);
