/*
 * Checks the comparison of two number writers, once with a pair that agrees and once with one that
 * is spoilt on purpose.
 */
#include "debug/test_scene.h"

#include <gmock/gmock.h>

#include "engine/core/big_int.h"
#include "foundation/numbers/num_string_converter.h"
#include "support/rules_fixture.h"

namespace {

using HugeNumberComparison = RulesFixture;

TEST_F(HugeNumberComparison, PassesOnlyWhenBothWritersAgreeOnEveryNumber) {
    EXPECT_EQ(
        CompareHugeNumberTexts(NumStringConverter::NumConvertToDispString, NumStringConverter::NumConvertToDispString2),
        "Test passed.");
    // The numbers tried include powers of two: 2^19 is 524288 and still agrees, so 2^20, or
    // 1048576, must be the first reported.
    const HugeNumberText wrongPastAMillion = [](const BigInt& number) {
        return number > 1'000'000 ? std::string("?") : NumStringConverter::NumConvertToDispString2(number);
    };
    EXPECT_THAT(CompareHugeNumberTexts(NumStringConverter::NumConvertToDispString2, wrongPastAMillion),
                testing::StartsWith("Mismatch at 2^20:"));
}

} // namespace
