#pragma once

#include "engine/core/big_int.h"

/// Scales big integers by floats. A factor counts as its decimal digits over a power of ten, so 1.25 is exactly
/// 125 / 100, and every division drops its remainder.
///
/// The digits are found in single precision and truncated, which costs some factors their last place: 1.05, 1.06, 1.17
/// and 1.18 act as 0.01 less. The balance tables are written around that.
class BigIntegerHelper final {
public:
    BigIntegerHelper() = delete;

    static BigInt Pow(const BigInt& base, int exponent) { return BigInt::Pow(base, exponent); }
    /// How many characters follow the point in the number's text, trailing zeros aside.
    static int GetSmallNumScale(float number);
    static BigInt MultipleFloat(const BigInt& number, float factor);
    static BigInt PowFloat(float base, int exponent);
    static BigInt PowFloatFloat(float base, float exponent);
};
