/*
 * Fixes how numbers are written for display and read back. Writers differ in digits, rounding and
 * exponent use; parsers refuse text they cannot use whole, and casts clamp to the target's range.
 */
#include "engine/core/number_text.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

TEST(NumberText, WritesEachFormat) {
    // FloatText keeps seven digits and turns to exponents at 1E+07, while ShortestText writes as
    // many as the float needs. FixedText rounds halves away from zero by the decimal text: 2.675
    // is stored slightly below that value, yet gives 2.68. A result of zero loses its minus sign.
    const std::pair<std::string, std::string> cases[] = {
        {FloatText(1.05f), "1.05"},
        {FloatText(100), "100"},
        {FloatText(1.0f / 3), "0.3333333"},
        {FloatText(9999999), "9999999"},
        {FloatText(1e7f), "1E+07"},
        {FloatText(0.00001f), "1E-05"},
        {FloatText(-0.0f), "0"},
        {DoubleText(0.1 + 0.2), "0.3"},
        {ShortestText(1.0f), "1"},
        {ShortestText(1.0f / 3), "0.33333334"},
        {FixedText(3.125f, 2), "3.13"},
        {FixedText(2.675, 2), "2.68"},
        {FixedText(-9.95f, 1), "-10.0"},
        {FixedText(-0.004, 2), "0.00"},
        {FixedText(0.5, 0), "1"},
        {FixedText(1e10f, 1), "10000000000.0"},
        {FixedText(INFINITY, 1), "Infinity"},
        {PaddedText(-7, 3), "-007"},
        {ThousandsText(-123456), "-123,456"},
        {ThousandsText(1234567), "1,234,567"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(NumberText, ParsersTakeTheWholeTextOrFail) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5E+02"), -150.0f);
    for (const char* bad : {"", "1.0", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "1,5", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(NumberText, CastsSaturate) {
    EXPECT_EQ(SaturateToInt(1e10), INT_MAX);
    EXPECT_EQ(SaturateToInt(NAN), 0);
    EXPECT_EQ(SaturateToInt64(-1e30), INT64_MIN);
    // Ties go to the even neighbour, unlike FixedText, which writes 0.5 as 1.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}
