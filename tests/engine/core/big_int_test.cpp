/*
 * Pins down BigInt's arithmetic, parsing and conversions at their edges, where results saturate or
 * fall back to 0 instead of failing.
 */
#include "engine/core/big_int.h"

#include <climits>

#include <gtest/gtest.h>

TEST(BigInt, DividesLikeAnIntAndSurvivesZero) {
    // Division truncates toward zero and the remainder takes the dividend's sign: -3 * 2 + -1 =
    // -7.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_EQ(BigInt(7) / 0, 0);
    EXPECT_EQ(BigInt::Pow(10, 40) * 3 / BigInt::Pow(10, 39), 30);
}

TEST(BigInt, ReadsOnlyWholeDecimalNumbers) {
    EXPECT_EQ(fmt::format("{}", *BigInt::Parse(" -0123456789012345678901234 ")), "-123456789012345678901234");
    for (const char* bad : {"", "-", "1 2", "1.0", "1e3", "0x10", "+-1"}) EXPECT_FALSE(BigInt::Parse(bad)) << bad;
}

TEST(BigInt, ConversionsSaturate) {
    const BigInt huge = BigInt::Pow(10, 400);
    EXPECT_EQ(huge.ToInt(), INT_MAX);
    EXPECT_EQ((-huge).ToInt64(), INT64_MIN);
    // 10^400 is beyond a double's range, so both sides must end at the same limit.
    EXPECT_EQ(BigInt::FromDouble(INFINITY).ToDouble(), huge.ToDouble());
    EXPECT_EQ(BigInt::FromDouble(NAN), 0);
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
}

TEST(BigInt, CountsDigitsAtEveryPowerOfTen) {
    EXPECT_EQ(BigInt().DigitCount(), 1);
    for (int power = 1; power < 60; ++power) {
        // For power 3 this is -999, three digits with the sign not counted, while 1000 has four.
        EXPECT_EQ((1 - BigInt::Pow(10, power)).DigitCount(), power);
        EXPECT_EQ(BigInt::Pow(10, power).DigitCount(), power + 1);
    }
}
