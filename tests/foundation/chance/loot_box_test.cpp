/*
 * Checks weighted draws, limited stock and draws by percentage, using counts over many draws or
 * sets where the order is left to chance.
 */
#include "foundation/chance/loot_box.h"

#include "foundation/device/kt_log.h"
#include "support/rules_fixture.h"

namespace {

using Draws = RulesFixture;
using Lines = std::vector<std::string>;

TEST_F(Draws, FollowTheWeights) {
    LootBox box(LootBox::CreateTableData({0, 1, 2, 3}, {1, 0, 3}));
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 2000; ++draw) {
        ++counts.at(box.DrawOne());
        ++counts.at(Utility::GetLottelyResultIndex({1, 0, 3}));
    }
    // Two draws in each of 2000 rounds make 4000, and weight 1 of 4 gives about 1000.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(box.Probability(), (Lines{"[2, 0.75]", "[0, 0.25]", "[1, 0]"}));

    KTLog::SetEnabled(false);
    EXPECT_TRUE(LootBox({{5, 0}}).Draw().empty());
    EXPECT_EQ(Utility::GetLottelyResultIndex({}), 0);
}

TEST_F(Draws, ALimitedBoxRunsOutButNotByASimulation) {
    LootBox box({{1, 5}, {2, 1}, {3, 9}}, LootBox::TableType::Weight, LootBox::StockType::Limited);
    // Would empty the box if it used the stock, yet the three draws below still find every item.
    EXPECT_EQ(box.Simulation(1000).size(), 3);
    EXPECT_EQ((std::set{box.DrawOne(), box.DrawOne(), box.DrawOne()}), (std::set{1, 2, 3}));
    EXPECT_TRUE(box.Draw().empty());
}

TEST_F(Draws, ByPercentTakeEachRowOnItsOwnFromTheLast) {
    // Each row is tried separately, so one round can yield several items; 150 percent acts as
    // certain.
    LootBox box({{1, 100}, {2, 0}, {3, 150}}, LootBox::TableType::IndividualPercent);
    EXPECT_EQ(box.Simulation(50), (Lines{"3:50", "1:50"}));
}

} // namespace
