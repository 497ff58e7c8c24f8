#include <gtest/gtest.h>

#include "balance/player.h"

namespace {

// A new player who sweeps, levels up and claims what is offered, as the balance player does, must beat the first boss
// and have a servant fighting early: the first quarter of an hour decides whether the game is kept. The other seeds and
// the later milestones are measured by lanterndeep-balance (docs/balance.md).
TEST(FirstQuarterHour, TheFirstBossFallsAndAServantJoinsInTime) {
    BalancePlayer player({.seed = 1});
    player.Play(15min);
    const Milestones& reached = player.Reached();
    ASSERT_TRUE(reached.firstBoss);
    EXPECT_LT(*reached.firstBoss, 3);
    ASSERT_TRUE(reached.firstServant);
    EXPECT_LT(*reached.firstServant, 10);
    EXPECT_GE(player.Curve().back().bestStage, 40) << "the climb has stalled early";
    EXPECT_FALSE(reached.firstPrestige) << "the first run's wall comes so soon that a rebirth is worth it already";
}

} // namespace
