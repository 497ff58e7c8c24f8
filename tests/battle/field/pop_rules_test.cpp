/*
 * Pins down the arithmetic behind the playfield without a fixture, as these rules are plain
 * functions of their arguments. It covers how an amount is split into pickups, how elapsed time
 * turns into balls, how many balls a conversion takes and how often a ball comes out critical. The
 * cases lean towards the edges: zero, negative and huge input.
 */
#include "battle/field/pop_rules.h"

#include <gtest/gtest.h>

#include "battle/field/pop_obj_kinds.h"
#include "engine/core/random.h"

namespace {

TEST(PopRules, RelicsAreSplitByTheirDigits) {
    using Counts = std::array<int, 5>;
    EXPECT_EQ(SplitRelics(12345), (Counts{5, 4, 3, 2, 1}));
    // Counts run from units upwards, and the last place takes everything from ten thousand on, so
    // 230000 gives 23 there. A negative amount gives no pickups.
    EXPECT_EQ(SplitRelics(230000), (Counts{0, 0, 0, 0, 23}));
    EXPECT_EQ(SplitRelics(9), (Counts{9}));
    EXPECT_EQ(SplitRelics(-7), Counts{});
}

TEST(PopRules, APrizeShowsAsPickupsOfItsKind) {
    const auto shown = [](POP_OBJ_TYPE type, int count, int materialId = 0) {
        std::vector<std::pair<std::string, int>> pickups;
        for (const PickupCount& pickup : PickupsOf(type, count, materialId))
            pickups.emplace_back(pickup.tag, pickup.count);
        return pickups;
    };
    using Shown = std::vector<std::pair<std::string, int>>;
    // Relics list all five sizes, even those with a count of 0, whereas a coin prize gives an
    // empty list.
    EXPECT_EQ(shown(POP_OBJ_TYPE::RELIC, 12),
              (Shown{{"relic_s", 2}, {"relic_m", 1}, {"relic_l", 0}, {"relic_ll", 0}, {"relic_lll", 0}}));
    EXPECT_EQ(shown(POP_OBJ_TYPE::CRYSTAL, 3), (Shown{{"crystal", 3}}));
    EXPECT_EQ(shown(POP_OBJ_TYPE::MATERIAL, 4, 52), (Shown{{"material_52", 4}}));
    EXPECT_EQ(shown(POP_OBJ_TYPE::COIN, 5), Shown{});
}

TEST(PopRules, TimeYieldsWholeBallsAsFarAsThereIsRoom) {
    const struct {
        double passed;
        float interval;
        int room, balls;
    } cases[] = {{7.9, 2, 80, 3}, {20, 2, 5, 5}, {1e300, 2, 80, 80}, {20, 2, -3, 0}, {20, 0, 80, 0}, {-20, 2, 80, 0}};
    for (const auto& c : cases) EXPECT_EQ(AccruedBallCount(c.passed, c.interval, c.room), c.balls) << c.passed;
}

TEST(PopRules, AConversionTakesAtLeastOne) {
    const struct {
        int objects, per, converted;
    } cases[] = {{5, 10, 1}, {25, 10, 2}, {25, 0, 1}, {0, 50, 0}, {7, 900, 7}};
    for (const auto& c : cases) EXPECT_EQ(ConvertedCount(c.objects, c.per), c.converted) << c.objects << " " << c.per;
}

TEST(PopRules, BallsAreCriticalByTheirWeight) {
    const auto criticals = [](PopWeightData weights) {
        Random random(1);
        int count = 0;
        for (int i = 0; i < 1000; ++i) count += weights.DrawIsCritical(random);
        return count;
    };
    // The weights are normal first, then critical, so 3 to 1 means about 250 in 1000. Two zero
    // weights must give no critical ball.
    EXPECT_NEAR(criticals({3, 1}), 250, 40);
    EXPECT_EQ(criticals({0, 1}), 1000);
    EXPECT_EQ(criticals({0, 0}), 0);
}

} // namespace
