#include <gtest/gtest.h>

#include "balance/player.h"

namespace {

// A new player who sweeps, levels up and claims what is offered, as the balance player does, must meet the first boss
// and the first servant early: the first quarter of an hour decides whether the game is kept.
TEST(FirstQuarterHour, TheFirstBossFallsAndAServantJoinsInTime) {
    for (const int seed : {1, 2}) {
        BalancePlayer player({.seed = seed});
        player.Play(15min);
        const Milestones& reached = player.Reached();
        ASSERT_TRUE(reached.firstBoss) << "seed " << seed;
        EXPECT_LT(*reached.firstBoss, 3) << "seed " << seed;
        ASSERT_TRUE(reached.firstServant) << "seed " << seed;
        EXPECT_LT(*reached.firstServant, 10) << "seed " << seed;
    }
}

} // namespace
