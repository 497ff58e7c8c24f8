/*
 * Tests how a stage number, the dungeon's tables, the battle mode and the player's status become
 * one stage record. The fixture loads small tables with telling values; each test adjusts the
 * setting or the status and builds stages from them. Later tests store the record over a restart
 * and draw from the drop table. The last one leaves these tables aside and walks the whole default
 * dungeon stage by stage.
 */
#include "battle/stage/stage_builder.h"

#include "battle/enemy/drop_table_master.h"
#include "battle/enemy/enemy_asset_master.h"
#include "battle/enemy/enemy_master.h"
#include "battle/player/player_status_master.h"
#include "battle/stage/boss_master.h"
#include "battle/stage/contents_force_master.h"
#include "battle/stage/stage_asset_master.h"
#include "battle/status/status_manager.h"
#include "foundation/master/string_master.h"
#include "support/rules_fixture.h"

namespace {

using enum BattleMode::Kind;

class StageBuilding : public RulesFixture {
protected:
    // The tables hold decoys from other groups, a look of weight 0 and rows of other dungeons, so
    // that a lookup which ignores a column shows up as a wrong name or number.
    StageBuilding() {
        AddRows<StringMaster>("key,en\nKING,King");
        UseTable<DungeonMaster>(
            "dungeon_id,is_default,boss_group_id,stage_asset_group_id,enemy_asset_group_id\n1,1,1,1,1");
        UseTable<BossMaster>(
            "group_id,stage,boss_name_key,prefab,hp,coin,relic,limit_sec,bgm,prestage_relic,enemy_hp,money_per_coin\n"
            "1,10,KING,king,1000,10,2,30,march,10,0.25,5\n"
            "1,20,KING,queen,2,10,2,30,march,70,0.25,50\n"
            "2,1,KING,other,8000,1,0,30,march,0,0.5,500");
        UseTable<StageAssetMaster>("group_id,stage_min,stage_max,bgm\n1,1,10,cave\n2,1,10,last");
        UseTable<EnemyMaster>(
            "enemy_type,hp,coin,relic,is_metal,item_id\n"
            "normal,9,3,0,0,4\ngold,0.5,12,0,0,0\nmetal,20.9,1,0.25,1,0\nrare,1.5,5,0,0,4");
        UseTable<EnemyAssetMaster>(
            "group_id,enemy_type,stage_min,stage_max,prefab,weight\n"
            "9,normal,1,99,first,1\n1,normal,1,20,never,0\n1,normal,1,20,bat,1\n1,gold,1,20,toad,1\n"
            "1,metal,1,20,helm,1\n1,rare,1,20,hare,1\n2,normal,1,20,festive,1");
        UseTable<ContentsForceMaster>(
            "id,category,type,dungeon_id,prestage,stage,exec_num\n"
            "1,enemy,boss,1,0,2,0\n2,enemy,gold,1,0,2,0\n3,enemy,metal,1,0,3,1\n"
            "4,enemy,rare,1,0,4,0\n5,enemy,gold,1,2,5,0");
        // This comes after the tables because the setting carries the dungeon's row, and with it
        // the group ids that the builder looks up.
        setting = StageSetting::Current({}, {});
        // No other draw weight is set here, so a stage without a forced row gets a normal enemy.
        status.enemyNormalWeight = 50;
    }

    // Each call makes a new builder, so changes to setting and status count from the next build.
    // The used-up forced rows are remembered outside the builder.
    StageData Build(int stage) const { return StageBuilder(setting, status).GetNewStageData(stage); }

    StageSetting setting;
    Status status;
};

TEST_F(StageBuilding, EveryModeMakesItsEnemy) {
    // The reductions are percentages: the boss of stage 10 drops from 1000 to 700 and gets 30 + 5
    // = 35 seconds, and the hard quest enemy drops from 250 to 200.
    status.bossHpMinusPer = 30;
    status.bossTimeAddSec = 5;
    status.hardQuestHpMinusPer = 20;
    setting.mode.seconds = 45;
    setting.mode.rival = {.name = "Rival", .bossStage = 20, .maxHp = 777, .bgm = "hunt"};
    // A normal enemy has the boss row's enemy_hp as its share of the boss's 1000, here 0.25 or
    // 250. Gold and rare multiply the boss's hp by their own figure, giving 500 and 1500, while
    // metal takes its figure as it is, 20.9 cut to 20. Item 4 reaches the record for the rare
    // enemy but not for the normal one. On stage 2 the forced boss row is passed over and the gold
    // row applies.
    const std::tuple<BattleMode::Kind, int, const char*> cases[] = {
        {Dungeon, 1, "normal bat hp 250, 3x5 coins, 0 relics, item 0, 0s, cave, "},
        {Dungeon, 2, "gold toad hp 500, 12x5 coins, 0 relics, item 0, 0s, cave, "},
        {Dungeon, 3, "metal helm hp 20, 1x5 coins, 2 relics, item 0, 0s, cave, "},
        {Dungeon, 4, "rare hare hp 1500, 5x5 coins, 0 relics, item 4, 0s, cave, "},
        {Dungeon, 10, "boss king hp 700, 10x5 coins, 2 relics, item 0, 35s, march, King"},
        {Dungeon, 11, "normal bat hp 1, 3x50 coins, 0 relics, item 0, 0s, last, "},
        {Dungeon, 21, "normal first hp 4000, 3x500 coins, 0 relics, item 0, 0s, last, "},
        {Quest, 2, "normal bat hp 250, 3x5 coins, 0 relics, item 0, 0s, cave, "},
        {HardQuest, 10, "normal bat hp 200, 3x5 coins, 0 relics, item 0, 0s, cave, "},
        {Bounty, 10, "boss queen hp 777, 10x5 coins, 2 relics, item 0, 45s, hunt, Rival"},
        {Tournament, 10, "boss enemy_bounty_servant hp 10000000, 0x5 coins, 0 relics, item 0, 30s, quest, Rival"},
    };
    // Stage 11 shows the floor of 1 hp, as 2 * 0.25 is cut to 0. It also runs past the scenery of
    // group 1 and gets the table's last row. Stage 21 has no boss row or look left in group 1
    // either: the last boss row gives 8000 * 0.5 = 4000 hp, and the first look row gives its
    // prefab.
    for (const auto& [kind, stage, expected] : cases) {
        // Outside Dungeon mode forced rows do not count, and stage 10 brings no boss in a hard
        // quest. A bounty takes its look from the rival's boss stage 20 and its hp, time, music
        // and name from the mode, but its coins from the row of stage 10. The boss bonuses on hp
        // and time do not touch it.
        setting.mode.kind = kind;
        const StageData r = Build(stage);
        EXPECT_EQ(fmt::format("{} {} hp {}, {}x{} coins, {} relics, item {}, {}s, {}, {}", EnumName(r.enemyType),
                              r.enemyPrefab, r.enemyHp, r.enemyCoin, r.moneyPerCoin, r.enemyRelic, r.dropItemId,
                              r.limitSec, r.bgm, r.bossName),
                  expected);
    }

    // With no boss stage given, the rival appears with the servant prefab.
    setting.mode = {.kind = Bounty, .rival = {.servantId = 3}};
    EXPECT_EQ(Build(1).enemyPrefab, "enemy_bounty_servant");
    setting.mode = {};
    status.bossHpMinusPer = 150;
    // A reduction of 150 percent would make the hp negative, so it stops at 1.
    EXPECT_EQ(Build(10).enemyHp, 1);
}

TEST_F(StageBuilding, ForcedRowsWaitForTheirPrestigeAndGetUsedUp) {
    EXPECT_TRUE(Build(3).isMetal);
    // The metal row has an exec_num of 1 and is used up by the first build. The gold row of stage
    // 5 has 0, which sets no limit, so it still holds on its second build below.
    EXPECT_FALSE(Build(3).isMetal);
    EXPECT_EQ(Build(5).enemyType, EnemyType::normal);
    setting.prestageCount = 2;
    EXPECT_EQ(Build(5).enemyType, EnemyType::gold);
    EXPECT_EQ(Build(5).enemyType, EnemyType::gold);
}

TEST_F(StageBuilding, TheDrawLeavesOutWhatIsSwitchedOffAndEventsDressOnlyNormalEnemies) {
    UseTable<SystemDisableMaster>(
        "category,type,dungeon_id,prestage,stage_min,stage_max\n"
        "enemy,gold,1,1,1,0\nenemy,metal,1,0,1,5\nenemy,rare,1,0,6,6\nenemy,metal,2,9,1,9\npop,metal,1,9,1,9");
    // The list is filtered here, for stage 6, and the builder takes it as given, even for stage 1.
    // Gold and rare are switched off. Metal stays, because its rows end at stage 5, belong to
    // dungeon 2 or concern another category.
    setting.systemDisableMasterList = SystemDisableMasterManager::Instance().Get(1, 6, 0);
    // Each pair is a look group and its percentage. Group 0 and a share of 0 change nothing, which
    // leaves group 2 with half of the normal enemies.
    setting.eventLooks = {{0, 100}, {9, 0}, {2, 50}};
    status.enemyGoldWeight = status.enemyRareWeight = 30;
    status.enemyMetalWeight = 20;

    std::map<std::string, int> seen;
    // Normal and metal remain with weights 50 and 20, so 700 draws give about 500 and 200. The
    // normal ones split evenly into bat and festive, while metal keeps its own look.
    for (int i = 0; i < 700; ++i) ++seen[Build(1).enemyPrefab];
    EXPECT_NEAR(seen["bat"], 250, 50);
    EXPECT_NEAR(seen["festive"], 250, 50);
    EXPECT_NEAR(seen["helm"], 200, 50);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StageBuilding, EachDungeonKeepsItsRecordOverARestart) {
    EXPECT_EQ(StageDataStore::GetCurrentStagePrestageRewardBaseNum(), 0);
    GlobalSaveDataManager::UpdateMaxStage(15);
    StageDataStore::SetCurrentStageData(Build(3));
    // Stage 3 lies before the boss of stage 10, whose row gives 10. The highest stage, 15, lies
    // before the boss of stage 20, whose row gives 70.
    EXPECT_EQ(StageDataStore::GetCurrentStagePrestageRewardBaseNum(), 10);
    EXPECT_EQ(StageDataStore::GetMaxStagePrestageRewardBaseNum(), 70);

    Restart();
    EXPECT_FALSE(StageDataStore::GetCurrentStageData(2));
    const StageData record = StageDataStore::GetCurrentStageData(1).value();
    EXPECT_EQ(record.enemyType, EnemyType::metal);
    EXPECT_EQ(record.enemyHp, 20);
    StageDataStore::DeleteCurrentStageData();
    EXPECT_FALSE(StageDataStore::GetCurrentStageData(1));
}

TEST_F(StageBuilding, TheDropBonusScalesEachChance) {
    UseTable<DropTableMaster>(
        "drop_table_id,drop_type,drop_type_arg,per\n1,MATERIAL,3,50\n1,MATERIAL,4,0\n1,ITEM,5,100\n2,MATERIAL,6,100");
    // The bonus multiplies the chance: 50 percent doubled is certain, a chance of 0 stays 0, and
    // -100 takes even a certain drop away. The ITEM row is not a material and is left out.
    // Repeating the draw exposes any chance that remains.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(DropTableMasterManager::Instance().DrawMaterials(1, 100), std::vector{3});
        EXPECT_TRUE(DropTableMasterManager::Instance().DrawMaterials(2, -100).empty());
    }
}

using DefaultDungeon = RulesFixture;

/// No stage may need a lookup's fallback, and the attack table must outlast the coins.
TEST_F(DefaultDungeon, IsCompleteToItsLastStage) {
    const StageSetting setting = StageSetting::Current({}, {});
    const StageBuilder builder(setting, StatusManager::Instance().GetStatus());
    BigInt earned;
    BigInt lastBossHp;
    for (int stage = 1; stage <= setting.dungeon.max_stage; ++stage) {
        const StageData record = builder.GetNewStageData(stage);
        // Adds up the coins of one win on each stage, to be compared with the attack table at the
        // end.
        earned += record.moneyPerCoin * record.enemyCoin;
        const StageAssetMaster& scenery =
            StageAssetMasterManager::Instance().Get(stage, setting.dungeon.stage_asset_group_id);
        // A lookup that finds nothing returns some other row, so the range of the row it gives
        // back is checked against the stage.
        ASSERT_TRUE(scenery.stage_min <= stage && stage <= scenery.stage_max) << stage;
        ASSERT_EQ(record.enemyType == EnemyType::boss, stage % 10 == 0) << stage;
        if (record.enemyType == EnemyType::boss) {
            // The exchange hands back the previous boss's hp while storing this one, so each boss
            // must be strictly tougher than the one before.
            ASSERT_GT(record.enemyHp, std::exchange(lastBossHp, record.enemyHp)) << stage;
        } else {
            const EnemyAssetMaster& look =
                EnemyAssetMasterManager::Instance().Get(stage, record.enemyType, setting.dungeon.enemy_asset_group_id);
            ASSERT_TRUE(look.enemy_type == record.enemyType && stage <= look.stage_max) << stage;
        }
    }
    const PlayerStatusMasterManager& levels = PlayerStatusMasterManager::Instance();
    // The last attack level alone must cost more than everything earned on the way through the
    // dungeon.
    EXPECT_GT(levels.Get(PLAYER_STATUS_TYPE::attack, levels.GetMaxLv(PLAYER_STATUS_TYPE::attack)).cost, earned);
}

} // namespace
