/*
 * Exercises what the player holds and spends: materials, items, mining trips, charms and the
 * rewards of the book. The tests change holdings through the managers and then check counts, the
 * wallet or the summed bonuses in StatusManager, where the effects of items and charms meet. Time
 * moves by hand: clock.Advance jumps ahead, and Pass lets the running game notice it. Effect 902
 * and bundle 901 are shared by several tests, so changing their rows shifts expected numbers in
 * more than one place.
 */
#include <set>

#include "app/events/notification_manager.h"
#include "battle/stage/stage_save.h"
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/book/dictionary_manager.h"
#include "collection/charm/omamori_manager.h"
#include "collection/charm/omamori_master.h"
#include "collection/deck/user_equip_data.h"
#include "collection/item/item_manager.h"
#include "collection/material/material_manager.h"
#include "collection/mining/material_mining_manager.h"
#include "collection/servant/servant_roster.h"
#include "support/rules_fixture.h"

namespace {

class Inventory : public RulesFixture {
protected:
    // The values are the item_id of the rows in ItemMaster below, so the order of the names must
    // follow that table.
    enum Item { potion = 1, booster, chest, pouch, bomb, emptyPouch };

    Inventory() { UseOwnTables(); }

    // Kept apart from the constructor because a test that restarts has to install the same tables
    // again.
    static void UseOwnTables() {
        AddRows<EffectMaster>(
            "effect_id,effect_type,effect_arg_base,effect_arg_lv_coef,effect_sec_base\n"
            "901,ALL_ENEMY_COIN_DROP_ADD,50,0,300\n901,BOSS_TIME_ADD,5,0,60\n"
            "902,BOSS_HP_MINUS,2,2,0\n903,EXEC_KILL_ENEMY,0,0,0");
        AddRows<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "901,MATERIAL,1,3\n901,RELIC,0,5\n901,MATERIAL,2,7\n902,MATERIAL,57,1");
        UseTable<ItemMaster>(
            "item_id,item_type,effect_id,resource_table_id,price,price_coef\n"
            "1,use,901,0,0,0\n2,lv,902,0,100,20\n3,resource,0,901,0,0\n4,random,0,901,0,0\n"
            "5,use,903,0,0,0\n6,random,0,999,0,0");
    }

    static const Status& Bonuses() { return StatusManager::Instance().GetStatus(); }
    static int Held(int materialId) { return MaterialManager::GetMaterialNum(materialId); }
};

TEST_F(Inventory, OnlyRealChangesOfMaterialsAreAnnounced) {
    std::vector<int> heard;
    // The listener reads the holding rather than the event's amount, which shows that the new
    // count is already stored when the event goes out.
    NotificationManager::Regist<OnMaterialChanged>(Spawn("listener"),
                                                   [&](const OnMaterialChanged& e) { heard.push_back(Held(e.ID)); });
    MaterialManager::AddMaterial(1, 4);
    // Asking for 5 with 4 held takes nothing and announces nothing, so the next call still finds
    // all 4.
    MaterialManager::UseMaterial(1, 5);
    MaterialManager::UseMaterial(1, 4);
    MaterialManager::AddMaterial(MaterialManager::MATRIAL_BOOSTER_ID, 3);

    EXPECT_EQ(heard, (std::vector{4, 0}));
    EXPECT_FALSE(ResourceTableMasterManager::Instance().IsHaveResource(902));
}

TEST_F(Inventory, EachTimedEffectOfAnItemRunsForItsOwnTimeAcrossRestarts) {
    ItemManager::Instance().ExecItem(potion, false);
    EXPECT_EQ(Bonuses().bossTimeAddSec, 0) << "none was held";

    ItemManager::AddItemHaveNum(potion, 1);
    ItemManager::Instance().ExecItem(potion, false);
    EXPECT_EQ(Bonuses().allEnemyCoinDropAddPer, 50);
    EXPECT_EQ(Bonuses().bossTimeAddSec, 5);

    // The 60 second effect has run out, while the 300 second one has 300 - 60 - 1.1 = 238.9
    // seconds left.
    clock.Advance(60s);
    Pass(1.1s);
    EXPECT_EQ(Bonuses().bossTimeAddSec, 0);
    EXPECT_NEAR(ItemManager::GetUserItemData(potion).remainEffectSec, 239, 0.5);

    Restart();
    UseOwnTables();
    // Fetching the manager is enough to bring the saved effect back into the status, so the call
    // stands here for its side effect.
    ItemManager::Instance();
    EXPECT_EQ(Bonuses().allEnemyCoinDropAddPer, 50);
    clock.Advance(240s);
    Pass(1.1s);
    EXPECT_EQ(Bonuses().allEnemyCoinDropAddPer, 0);
}

TEST_F(Inventory, ABoostersCountIsItsLevel) {
    ItemManager& items = ItemManager::Instance();
    ItemManager::AddItemHaveNum(booster, 4);
    // The price grows with the count: 100 + 4 * 20 = 180.
    EXPECT_EQ(ItemManager::GetUserItemData(booster).price, 180);
    items.ExecItem(booster, true);
    items.ExecItem(booster, false);
    // Of the two calls above just one raises the count. At level 5 effect 902 gives 2 + 4 * 2 =
    // 10.
    EXPECT_EQ(ItemManager::GetItemHaveNum(booster), 5);
    EXPECT_EQ(Bonuses().bossHpMinusPer, 10);

    // A plain sum of 5 and the largest int would overflow; the count has to end at the cap of 99.
    // Likewise, taking 500 from 99 stops at 0 and does not go negative.
    ItemManager::AddItemHaveNum(booster, std::numeric_limits<int>::max());
    EXPECT_EQ(ItemManager::GetItemHaveNum(booster), 99);
    ItemManager::MinusItemHaveNum(booster, 500);
    EXPECT_EQ(ItemManager::GetItemHaveNum(booster), 0);
}

TEST_F(Inventory, AChestGrantsItsBundleAndAPouchStandsForOneRow) {
    ItemManager::AddItemHaveNum(chest, 2);
    ItemManager::Instance().ExecItem(chest, false);
    EXPECT_EQ(Held(2), 7);
    EXPECT_EQ(ItemManager::GetItemHaveNum(chest), 1);

    // Index 7 lies past the three rows of bundle 901 and gives the last one, 7 of material 2.
    // Wrapping round would give 7 % 3 = 1, the RELIC row.
    EXPECT_EQ(ItemManager::GetRandomMaterial(pouch, 7).value().count, 7);
    EXPECT_FALSE(ItemManager::GetRandomMaterial(pouch, 1)) << "that row is not a material";
    // A chest is of type resource and not random, so it stands for no single row. The last pouch
    // names bundle 999, for which no row is added here.
    EXPECT_FALSE(ItemManager::GetRandomMaterial(chest, 0));
    EXPECT_FALSE(ItemManager::GetRandomMaterial(emptyPouch));
}

TEST_F(Inventory, AnItemThatKillsNeedsAnEnemy) {
    for (const bool isThere : {false, true}) {
        StageSave::SetIsExistEnemy(isThere);
        // No bomb is ever added, so the answer rests on the enemy and not on the number held.
        EXPECT_EQ(ItemManager::IsCanUseItemNow(bomb), isThere);
    }
}

TEST_F(Inventory, ATripPaysWithinTheRangeOfTheLevelAtItsEnd) {
    UseTable<MaterialMiningMaster>("mining_id,material_id,lv_table_id\n1,2,1");
    UseTable<MaterialMiningLvTableMaster>(
        "lv_table_id,lv,mining_min,mining_num_min,mining_num_max\n1,1,30,3,5\n1,2,90,50,50");
    UseConstant("MATERIAL_MINING_GET_CRYSTAL_RATE", 100);
    UseConstant("MATERIAL_MINING_GET_CRYSTAL_QUANTITY", 2);
    MaterialMiningManager& mining = MaterialMiningManager::Instance();
    // Returns what one check pays after the given time, as the change in material 2, so earlier
    // hauls do not count.
    const auto payAfter = [&](Seconds time) {
        const int before = Held(2);
        clock.Advance(time);
        mining.CheckAndExecMiningResult();
        return Held(2) - before;
    };

    std::set<int> hauls;
    // Twenty trips make it likely that each of 3, 4 and 5 turns up: with even odds, one would be
    // missing about once in 1100 runs.
    for (int trip = 0; trip < 20; ++trip) {
        mining.StartMining(1);
        EXPECT_EQ(payAfter(29min), 0);
        hauls.insert(payAfter(1min));
    }
    EXPECT_EQ(hauls, (std::set{3, 4, 5}));
    // At a rate of 100 each of the 20 trips adds 2, and the checks at 29 minutes add none.
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), 40);

    mining.StartMining(1);
    MaterialMiningManager::IncrementMiningLv(1);
    // The trip still ends after the 30 minutes of level 1, though level 2 takes 90, but it pays
    // the 50 of level 2. The check an hour later finds no trip running.
    EXPECT_EQ(payAfter(30min), 50);
    EXPECT_EQ(payAfter(1h), 0);
}

TEST_F(Inventory, ACharmStopsAtItsTopLevelAndWhenMedalsRunOut) {
    UseTable<OmamoriMaster>("omamori_id,effect_id,lv_table_id\n1,902,1\n2,902,1");
    UseTable<OmamoriLvTableMaster>("lv_table_id,lv,cost\n1,0,10\n1,1,20\n1,2,1");
    const auto& charms = OmamoriMasterManager::Instance();
    OmamoriManager& manager = OmamoriManager::Instance();
    MaterialManager::AddMaterial(MaterialManager::MEDAL_MATERIAL_ID, 39);

    EXPECT_TRUE(manager.LvUp(charms.Get(1)));
    EXPECT_TRUE(manager.LvUp(charms.Get(1)));
    // The 39 medals less 10 and 20 leave 9, which would cover the cost of 1 in the level 2 row, so
    // it is the top level that refuses. Charm 2 then fails for want of medals, as its first level
    // costs 10.
    EXPECT_FALSE(manager.LvUp(charms.Get(1)));
    EXPECT_FALSE(manager.LvUp(charms.Get(2)));

    EXPECT_EQ(Held(MaterialManager::MEDAL_MATERIAL_ID), 9);
    // Charm 1 at level 2 gives 2 + 1 * 2 = 4, and charm 2 at level 0 adds nothing.
    EXPECT_EQ(Bonuses().bossHpMinusPer, 4);
    EXPECT_EQ(OmamoriManager::GetEquipDataList().size(), 2u) << "also the one at level 0";
}

TEST_F(Inventory, TheBookOffersTheLowestUnclaimedGoalAmongWhatItLists) {
    constexpr auto tab = DictionaryManager::TYPE::SERVANT;
    std::string table = "servant_id,dictionary_open_date";
    for (int id = 1; id <= 15; ++id) {
        // Servants 13 to 15 are owned but open in 2040, so the book counts 12 and not 15.
        table += fmt::format("\n{},{}/01/01 00:00", id, id <= 12 ? 2020 : 2040);
        ServantRoster::SetServantLv(id, 1);
    }
    UseTable<ServantMaster>(table);

    for (const int expected : {5, 10}) {
        const DictionaryManager::Goal goal = DictionaryManager::GetCurrentGoal(tab).value();
        EXPECT_EQ(goal.goalCount, expected);
        EXPECT_EQ(goal.ownedCount, 12);
        // Claiming 5 is what lets 10 come up in the next round. Once both are claimed, 12 servants
        // reach no further goal.
        DictionaryManager::SetRewardGetState(tab, expected);
    }
    EXPECT_FALSE(DictionaryManager::GetCurrentGoal(tab));
    EXPECT_FALSE(DictionaryManager::IsExistCanGetReward());
}

} // namespace
