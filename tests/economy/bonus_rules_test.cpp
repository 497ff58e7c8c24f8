/*
 * Tests the rules that turn small tables into bonuses, wheel prizes and presents, then checks the
 * wheels' own tables. Each test of a table's rule first replaces that table with UseTable and then
 * asks its manager, so the table must be set before the call. Presents go through
 * CommonRewardManager, and what they granted is read back from the wallet, the materials or the
 * items. The BonusContent test replaces nothing and takes the tables as the fixture provides them.
 */
#include <set>

#include <gmock/gmock.h>

#include "collection/item/item_manager.h"
#include "collection/material/material_manager.h"
#include "economy/crystal_roulette/crystal_roulette_reward_master.h"
#include "economy/login_bonus/login_bonus_master.h"
#include "economy/presents/common_reward_manager.h"
#include "economy/return_bonus/return_bonus_master.h"
#include "economy/roulette/roulette_wheel.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/vip/vip_master.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

class BonusRules : public RulesFixture {};

TEST_F(BonusRules, TheReturnBonusPaysItsFirstStepWholeAndTheOthersAsTheyGo) {
    UseTable<ReturnBonusMaster>("sec,coin\n60,100\n120,100\n240,200\n240,10");
    const struct {
        double passed;
        int coins;
        double remain;
    } cases[]{{-40, 0, 100},   {30, 0, 30},   {60, 100, 180}, {90, 150, 150},
              {125, 208, 115}, {240, 410, 0}, {6e10, 410, 0}};
    // At 90 seconds the first step has paid 100 and half of the second, (90 - 60) / (120 - 60),
    // adds 50. At 125 the third adds 200 * 5 / 120 = 8.33, cut to 8. The last step starts and ends
    // at 240, so its 10 coins must come whole, not through a division by its zero length. 6e10
    // seconds would not fit a 32-bit int.
    for (const auto& [passed, coins, remain] : cases) {
        const auto accrual = ReturnBonusMasterManager::Instance().Accrue(passed);
        EXPECT_EQ(accrual.coins, coins) << passed;
        EXPECT_EQ(accrual.remainSec, remain) << passed;
    }
}

TEST_F(BonusRules, AVipRankBeginsAtItsPoints) {
    UseTable<VipMaster>("rank,vip_pt\n0,0\n1,100\n2,500");
    // Only the first pair names its type; the type of the whole list is deduced from it. 90'000
    // lies far past the last row and keeps that row's rank.
    for (const auto& [points, rank] : {std::pair{0, 0}, {99, 0}, {100, 1}, {499, 1}, {500, 2}, {90'000, 2}}) {
        EXPECT_EQ(VipMasterManager::Instance().GetRank(points), rank) << points;
    }
}

TEST_F(BonusRules, WheelsFollowTheirWeightsUnlessARunIsForced) {
    UseTable<CrystalRouletteRewardMaster>("id,weight\n1,50\n2,0\n3,30\n4,20");
    std::map<int, int> counts;
    for (int i = 0; i < 10'000; ++i) ++counts[CrystalRouletteRewardMasterManager::Instance().GetRandomResult().id];
    // Half of 10,000 draws should be row 1, with a standard deviation of 50, so 200 allows four of
    // them.
    EXPECT_NEAR(counts[1], 5000, 200);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[4], 2000, 200);

    UseTable<LoginBonusMaster>("id,weight,force_time\n1,100,0\n2,0,3");
    // Row 2 has weight 0, so only its force_time can bring it out, on run 3 and not on run 4.
    EXPECT_EQ(LoginBonusMasterManager::Instance().GetRandomResult(3).id, 2);
    EXPECT_EQ(LoginBonusMasterManager::Instance().GetRandomResult(4).id, 1);
}

TEST_F(BonusRules, TheNextSheetIsTheFirstOfTheHighestPriority) {
    UseTable<LoginSheetMaster>("id,day,priority\n1,1,1\n1,2,9\n2,1,5\n2,2,0\n3,1,5");
    const auto sheet = LoginSheetMasterManager::Instance().GetNextSheet();
    // A sheet's priority is that of its first day: the 9 on sheet 1's second day does not count.
    // Sheets 2 and 3 tie at 5, and the earlier one wins. The assertion also keeps front() off an
    // empty list.
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet.front()->id, 2);
}

TEST_F(BonusRules, APresentTypeIsMatchedExactly) {
    for (const char* type : {"crystal", "CRYSTAL", "Crystal", "VIP", "VIP_PT", "vip_pt", ""}) {
        CommonRewardManager::ExecRewardGet(type, 0, 5);
    }
    // 10 means that two of the three crystal spellings were paid 5 each. None of the VIP spellings
    // above is the accepted "vip".
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), 10);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::VIP_PT), 0);
    EXPECT_EQ(CommonRewardManager::GetRewardDispText("god_ball", 0, 3), Text("DEFINE_GOD_BALL") + "×3");
    EXPECT_EQ(CommonRewardManager::GetRewardDispText("TITLE", 1, 3), "×3");
    // A currency's large count is shortened as the header shortens it; a count of things is written out.
    EXPECT_EQ(CommonRewardManager::GetRewardDispText("relic", 0, 123456789),
              Text("DEFINE_RELIC") + "×" + NumStringConverter::NumConvertToDispString2(BigInt(123456789)));
    // Without this, the relic check would also pass if the converter shortened nothing.
    EXPECT_NE(NumStringConverter::NumConvertToDispString2(BigInt(123456789)), "123456789");
    EXPECT_THAT(CommonRewardManager::GetRewardDispText("material", 1, 12345), testing::EndsWith("×12345"));
    EXPECT_FALSE(CommonRewardManager::GetRewardSprite("TITLE", 1));
}

TEST_F(BonusRules, EachPresentTypeLandsWhereItIsKept) {
    using enum GameMoney::TYPE;
    const struct {
        const char* type;
        int arg;
        // A function rather than a value, so that the balance is read after the grant.
        std::function<BigInt()> held;
    } cases[]{
        {"god_ball", 0, [] { return GameMoney::Get(GOD_BALL); }},
        {"CRYSTAL", 0, [] { return GameMoney::Get(IAP_ITEM); }},
        {"relic", 0, [] { return GameMoney::Get(RELIC); }},
        {"GOD_JUICE", 0, [] { return GameMoney::Get(GOD_JUICE); }},
        {"material", 3, [] { return BigInt(MaterialManager::GetMaterialNum(3)); }},
        {"ITEM", 2, [] { return BigInt(ItemManager::GetItemHaveNum(2)); }},
        {"vip", 0, [] { return GameMoney::Get(VIP_PT); }},
    };
    for (const auto& [type, arg, held] : cases) {
        EXPECT_TRUE(CommonRewardManager::ExecRewardGet(type, arg, 3)) << type;
        EXPECT_EQ(held(), 3) << type;
    }
}

using BonusContent = BonusRules;

// The login and video wheels show each row's weight as its chance, so their weights must make a hundred; and the
// light reaches only the rows that have a slot of their own.
TEST_F(BonusContent, EveryWheelShowsItsTrueChancesAndHasASlotForEachRow) {
    const auto check = []<class Row>(const std::vector<const Row*>& rows, std::string_view wheel) {
        int total = 0;
        std::set<int> ids;
        for (const Row* row : rows) {
            total += row->weight;
            ids.insert(row->id);
        }
        EXPECT_EQ(total, 100) << wheel;
        EXPECT_EQ(ids.size(), rows.size()) << wheel;
        EXPECT_LE(std::ssize(rows), RouletteWheel::slotCount) << wheel;
    };
    std::vector<const LoginBonusMaster*> login;
    // The reference matters: pointers to copies would dangle after each turn of the loop.
    for (const LoginBonusMaster& row : LoginBonusMasterManager::Instance().GetAll()) login.push_back(&row);
    check(login, "login");
    for (const char* wheel : {"roulette", "roulette_no_ad"})
        check(VideoRewardMasterManager::Instance().Get(wheel), wheel);
}

} // namespace
