/*
 * Applies float factors to big integers by way of a fraction over a power of ten. GetSmallNumScale
 * counts the decimals, DecimalFraction builds the fraction from them, and the public methods
 * multiply before they divide.
 */
#include "foundation/numbers/big_integer_helper.h"

#include <cmath>

#include "engine/core/number_text.h"

namespace {

struct Fraction {
    BigInt numerator;
    BigInt denominator;
};

Fraction DecimalFraction(float number) {
    const int scale = BigIntegerHelper::GetSmallNumScale(number);
    const float scaled = static_cast<float>(std::pow(10.0, scale)) * number;
    // The exponent in a huge number's text counts as decimals, which can overflow. Such a number is whole anyway.
    if (!std::isfinite(scaled)) return {BigInt::FromDouble(number), 1};
    return {BigInt::FromDouble(scaled), BigInt::Pow(10, scale)};
}

} // namespace

int BigIntegerHelper::GetSmallNumScale(float number) {
    const std::string text = FloatText(number);
    const std::size_t point = text.find('.');
    // In "1.25" the last non-zero is at 3 and the point at 1, which gives 2. In "2.0" the search
    // stops at the point itself, which gives 0.
    return point == std::string::npos ? 0 : static_cast<int>(text.find_last_not_of('0') - point);
}

BigInt BigIntegerHelper::MultipleFloat(const BigInt& number, float factor) {
    const Fraction fraction = DecimalFraction(factor);
    // The order matters: 10 * 125 / 100 is 12, while dividing first would give 0.
    return number * fraction.numerator / fraction.denominator;
}

BigInt BigIntegerHelper::PowFloat(float base, int exponent) {
    const Fraction fraction = DecimalFraction(base);
    // Both powers are taken before the single division, so the remainder is dropped once: 1.5
    // squared is 225 / 100, or 2.
    return Pow(fraction.numerator, exponent) / Pow(fraction.denominator, exponent);
}

BigInt BigIntegerHelper::PowFloatFloat(float base, float exponent) {
    // Splits the exponent: 4 to the 2.5 is 4 to the 2, times 4 to the 0.5, so 16 * 2 = 32.
    const auto rest = static_cast<float>(std::pow(static_cast<double>(base), std::fmod(exponent, 1.0)));
    return MultipleFloat(PowFloat(base, FloorToInt(exponent)), rest);
}
