#include "app/events/notification_manager.h"
#include "engine/scene/world.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"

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
            "5,RELIC,0,5\n5,CRYSTAL,0,10\n");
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
