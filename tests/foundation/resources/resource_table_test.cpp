#include "app/events/notification_manager.h"
#include "collection/material/material_manager.h"
#include "economy/vip/vip_manager.h"
#include "economy/vip/vip_master.h"
#include "engine/scene/world.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "online/profile/title_master.h"
#include "online/profile/user_title_data.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

using enum GameMoney::TYPE;

class ResourceTable : public RulesFixture {
protected:
    ResourceTable() {
        UseTable<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "1,CRYSTAL,0,50\n1,RELIC,0,5\n1,crystal,0,7\n1,GOD_BALL,0,-3\n"
            "2,CRYSTAL,0,30\n2,CRYSTAL,9,30\n"
            "3,CRYSTAL,0,1\n3,SERVANT,1,1\n"
            "4,RELIC,0,0\n"
            "5,RELIC,0,5\n5,CRYSTAL,0,10\n"
            "6,MATERIAL,3,2\n6,MATERIAL,4,1\n6,MATERIAL,3,2\n");
    }

    const ResourceTableMasterManager& Bundles() { return ResourceTableMasterManager::Instance(); }
};

TEST_F(ResourceTable, GrantsTheKnownRowsOfEachBundleBeforeCallingBack) {
    BigInt heldAtCallback;
    Bundles().ExecGetResourceList({1, 2}, false, "", [&] { heldAtCallback = GameMoney::Get(IAP_ITEM); });
    EXPECT_EQ(heldAtCallback, 110);
    EXPECT_EQ(GameMoney::Get(RELIC), 5);
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 0);
}

TEST_F(ResourceTable, EachKindOfRowLandsWhereItIsKept) {
    AddRows<ResourceTableMaster>(
        "resource_table_id,resource_type,resource_type_arg,count\n"
        "10,GOD_JUICE,0,4\n10,DUNGEON_PT,0,6\n10,MATERIAL,3,2\n10,VIP_PT,0,120\n10,GOD_BALL,0,9\n");
    UseTable<VipMaster>("rank,vip_pt\n0,0\n1,100");
    VipManager& vip = VipManager::Instance();
    vip.UpdateCurrentRankData();
    Bundles().ExecGetResource(10, false);
    EXPECT_EQ(GameMoney::Get(GOD_JUICE), 4);
    EXPECT_EQ(GameMoney::Get(DUNGEON_PT), 6);
    EXPECT_EQ(MaterialManager::GetMaterialNum(3), 2);
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 9);
    EXPECT_EQ(GameMoney::Get(VIP_PT), 120);
    EXPECT_EQ(vip.GetVipRank(), 1); // the rank and its effects follow at once, not at the next start
}

TEST_F(ResourceTable, ABundleIsAffordableOnlyAsAWhole) {
    const struct {
        int bundle;
        int crystals;
        bool affordable;
    } cases[] = {{2, 59, false}, {2, 60, true}, {3, 99, false}, {4, 0, true}, {404, 0, true}, {5, 99, false}};
    for (const auto& [bundle, crystals, affordable] : cases) {
        GameMoney::Set(crystals, IAP_ITEM);
        EXPECT_EQ(Bundles().IsHaveResource(bundle), affordable) << bundle << " with " << crystals;
    }
}

TEST_F(ResourceTable, RowsOfOneMaterialAreAffordableOnlyTogether) {
    MaterialManager::AddMaterial(3, 3);
    MaterialManager::AddMaterial(4, 1);
    EXPECT_FALSE(Bundles().IsHaveResource(6));
    MaterialManager::AddMaterial(3, 1);
    EXPECT_TRUE(Bundles().IsHaveResource(6));
}

TEST_F(ResourceTable, OwnedTitlesWhoseDuplicatesGrantEachOtherArePaidOnce) {
    UseTable<TitleMaster>("id,duplicate_reward_id\n1,7\n2,8");
    AddRows<ResourceTableMaster>(
        "resource_table_id,resource_type,resource_type_arg,count\n"
        "7,TITLE,2,1\n7,RELIC,0,5\n8,TITLE,1,1\n8,CRYSTAL,0,3\n");
    UserTitleData::Instance().AddTitle(1);
    UserTitleData::Instance().AddTitle(2);
    Bundles().ExecGetResource(7, false);
    EXPECT_EQ(GameMoney::Get(RELIC), 5);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 3);

    Bundles().ExecGetResourceList({7, 7}, false);
    EXPECT_EQ(GameMoney::Get(RELIC), 15);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 9); // each owned title of the list pays its own duplicate reward
}

TEST_F(ResourceTable, ADuplicateRewardThatLeadsBackToItselfIsPaidOnce) {
    NotificationManager::Regist<OnGameMoneyChanged>(Spawn(), [&](const auto&) { Bundles().GrantDuplicateReward(5); });
    Bundles().GrantDuplicateReward(5);
    EXPECT_EQ(GameMoney::Get(RELIC), 5);
    Bundles().GrantDuplicateReward(5);
    EXPECT_EQ(GameMoney::Get(RELIC), 10);
}

TEST_F(ResourceTable, SpendingPassesOverARowThatIsNotCovered) {
    GameMoney::Set(2, RELIC);
    GameMoney::Set(15, IAP_ITEM);
    Bundles().ExecUseResource(5);
    EXPECT_EQ(GameMoney::Get(RELIC), 2);
    EXPECT_EQ(GameMoney::Get(IAP_ITEM), 5);
}

} // namespace
