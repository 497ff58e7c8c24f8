#include "quests/stamina/stamina.h"

#include <climits>

#include "support/rules_fixture.h"

namespace {

class StaminaTest : public RulesFixture {
protected:
    const Stamina stamina{"QUEST", 3, 480};
};

TEST_F(StaminaTest, WholeIntervalsComeBackAndTheRestCarriesOver) {
    EXPECT_EQ(stamina.Current(), 3);
    EXPECT_EQ(stamina.SecondsToFull(), 0);
    stamina.Use(2);
    clock.Advance(30min);
    EXPECT_EQ(stamina.SecondsToFull(), 55'800);
    stamina.Use(5);
    EXPECT_EQ(stamina.Current(), 0);

    clock.Advance(450min);
    EXPECT_EQ(stamina.Current(), 0) << "not on the very second";
    clock.Advance(9h);
    EXPECT_EQ(stamina.Current(), 2);
    EXPECT_EQ(stamina.TimeToNext(), 7h);
}

TEST_F(StaminaTest, TimeSpentFullIsNotBanked) {
    stamina.Use();
    clock.Advance(100h);
    EXPECT_EQ(stamina.Current(), 3);
    stamina.Use();
    EXPECT_EQ(stamina.Current(), 2);
    EXPECT_EQ(stamina.TimeToNext(), 8h);
}

TEST(DoubledPriceTest, DoublesAndNeverWrapsRound) {
    EXPECT_EQ(DoubledPrice(10, 0), 10);
    EXPECT_EQ(DoubledPrice(10, 3), 80);
    EXPECT_EQ(DoubledPrice(100, 40), INT_MAX);
}

} // namespace
