#include "foundation/master/string_master.h"
#include "foundation/numbers/big_integer_helper.h"
#include "foundation/numbers/extensions.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/numbers/num_unit_master.h"
#include "support/rules_fixture.h"

namespace {

using HugeNumbers = RulesFixture;
using Language = StringMasterManager::Language;

std::string Shown(const auto& number) {
    return NumStringConverter::NumConvertToDispString(number);
}

TEST_F(HugeNumbers, AreCutOffAndTakeTheUnitsOfTheLanguage) {
    const struct {
        BigInt number;
        const char* en;
        const char* ja;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.00K", "1000"},
        {12'399, "12.39K", "1.23万"},
        {999'999, "999.9K", "99.99万"},
        {123'456'789'012, "123.4B", "1234億"},
        {-12'399, "-12.39K", "-1.23万"},
        {BigInt::Pow(10, 15), "1.00aa", "1000兆"},
        {BigInt::Pow(10, 500), "100.0gf", "1.00EI"},
    };
    for (const auto& [number, en, ja] : cases) {
        StringMasterManager::SetCurrentLanguage(Language::English);
        EXPECT_EQ(Shown(number), en);
        StringMasterManager::SetCurrentLanguage(Language::Japanese);
        EXPECT_EQ(Shown(number), ja);
    }
}

TEST_F(HugeNumbers, OutsideTheTableHaveNoUnit) {
    UseTable<NumUnitMaster>("digits,en\n2,\n4,K\n5,");
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(Shown(123), "123");
    EXPECT_EQ(Shown(123456), "123456");
}

TEST_F(HugeNumbers, FloatsKeepADecimalOnlyWhileSmall) {
    EXPECT_EQ(Shown(999.94f), "999.9");
    EXPECT_EQ(Shown(1000.7f), "1.00K");
    EXPECT_EQ(Shown(5e9f), "5.00B");
}

TEST(FloatScaling, TakesAFactorByItsDecimalDigits) {
    using Helper = BigIntegerHelper;
    EXPECT_EQ(Helper::MultipleFloat(BigInt::Pow(10, 30), 1.25f), BigInt::Pow(10, 28) * 125);
    EXPECT_EQ(Helper::MultipleFloat(7, 0.5f), 3);
    EXPECT_EQ(Helper::MultipleFloat(7, 100.f), 700);
    EXPECT_EQ(Helper::MultipleFloat(100, 1.05f), 104);
    EXPECT_EQ(Helper::MultipleFloat(1, 1.234567e35f).DigitCount(), 36);
    EXPECT_EQ(Helper::PowFloat(1.1f, 3), 1);
    EXPECT_EQ(Helper::PowFloat(1.5f, 10), 57);
    EXPECT_EQ(Helper::PowFloat(1.5f, -1), 1);
    EXPECT_EQ(Helper::PowFloatFloat(4, 2.5f), 32);
}

TEST(RangeTest, IncludesBothEndsAndWorksOnBigNumbers) {
    static_assert(Extensions::IsRange(3, 3, 5) && Extensions::IsRange(5, 3, 5) && Extensions::IsRange(4, 3, 5));
    static_assert(!Extensions::IsRange(2, 3, 5) && !Extensions::IsRange(6, 3, 5) && !Extensions::IsRange(4, 5, 3));
    const BigInt huge = *BigInt::Parse("1000000000000000000000");
    EXPECT_TRUE(Extensions::IsRange(huge, BigInt(1), huge));
    EXPECT_FALSE(Extensions::IsRange(huge + 1, BigInt(1), huge));
    EXPECT_FALSE(Extensions::IsRange(BigInt(-1), BigInt(0), BigInt(10)));
}

} // namespace
