/*
 * Runs the artifact rules against small tables: duplicates, deck bonuses, level-ups, deck frames
 * and list order. The fixture installs the tables for each test, which then drives ArtifactManager
 * and reads back the wallet, the levels or the summed ball bonus. Equipping goes through the
 * manager instance, and the static getters see the same deck.
 */
#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

using Money = GameMoney::TYPE;

class Artifacts : public RulesFixture {
protected:
    Artifacts() {
        UseTable<ArtifactMaster>(
            "artifact_id,sort_id,max_lv,effect_id,passive_effect_id,duplicate_reward,cost_table_id\n"
            "1,2,3,1,0,7,1\n2,2,5,1,2,9,1\n3,1,5,1,0,0,1");
        UseTable<ArtifactCostTableMaster>("cost_table_id,lv,resource_table_id\n1,1,1\n1,2,1\n1,3,1");
        UseTable<ArtifactFrameOpenMaster>("frame_num,stage\n5,50\n6,100\n7,200");
        UseTable<ResourceTableMaster>("resource_table_id,resource_type,count\n1,RELIC,10");
        UseTable<EffectMaster>(
            "effect_id,effect_type,effect_arg_base,effect_arg_lv_coef,open_lv\n"
            "1,PLAYER_NORMAL_DAMAGE_ADD,100,0,1\n2,PLAYER_NORMAL_DAMAGE_ADD,5,0,1");
    }

    // This initializer runs before the constructor body, so the manager is fetched before the
    // tables are installed and has to find their rows later.
    ArtifactManager& manager = ArtifactManager::Instance();
};

TEST_F(Artifacts, ASecondCopyPaysGodBallsAndLeavesTheLevel) {
    ArtifactManager::GrantArtifact(1);
    ArtifactManager::SetArtifactLv(1, 2);
    EXPECT_EQ(ArtifactManager::AddArtifactAndReturnDuplicateRewardNum(1, true), 7);
    EXPECT_EQ(GameMoney::Get(Money::GOD_BALL), 0);
    // Together these two calls leave 7 GOD_BALL, one reward and not 14.
    ArtifactManager::GrantArtifact(1);
    ArtifactManager::AddArtifact(1);
    EXPECT_EQ(GameMoney::Get(Money::GOD_BALL), 7);
    EXPECT_EQ(ArtifactManager::GetArtifactLv(1), 2);
}

TEST_F(Artifacts, PassivesCountFromTheGrantOnAndMainEffectsOnlyInTheDeck) {
    ArtifactManager::AddArtifact(1);
    EXPECT_EQ(ArtifactManager::GetArtifactBallAddPerSum(), 0);
    ArtifactManager::AddArtifact(2);
    EXPECT_EQ(ArtifactManager::GetArtifactBallAddPerSum(), 5);
    manager.Equip(2);
    manager.Equip(1);
    // Effect 1 gives 100 for each of the two equipped artifacts and the passive of 2 adds 5.
    // Unequipping 2 takes away its 100 but not the 5.
    EXPECT_EQ(ArtifactManager::GetArtifactBallAddPerSum(), 205);
    manager.UnEquip(2);
    EXPECT_EQ(ArtifactManager::GetArtifactBallAddPerSum(), 105);
    manager.Equip(2);
    EXPECT_EQ(ArtifactManager::decks.GetCurrentIds(), (std::vector{2, 1, 0, 0}));
}

TEST_F(Artifacts, ALevelUpPaysClearsTheBonusAndCountsOnce) {
    ArtifactManager::SetArtifactLv(1, 2);
    ArtifactManager::SetArtifactLv(2, 4);
    ArtifactManager::AddLvUpBonusAddSuccessPer(1, 10);
    EXPECT_FALSE(ArtifactManager::ExecLvUp(1));
    EXPECT_EQ(ArtifactManager::GetLvUpBonusAddSuccessPer(1), 15);

    GameMoney::Add(25, Money::RELIC);
    EXPECT_TRUE(ArtifactManager::ExecLvUp(1));
    // The 15 RELIC left would cover another cost of 10, so it is max_lv 3 that refuses this call.
    EXPECT_FALSE(ArtifactManager::ExecLvUp(1)) << "at its highest level";
    EXPECT_EQ(GameMoney::Get(Money::RELIC), 15);
    EXPECT_EQ(ArtifactManager::GetLvUpBonusAddSuccessPer(1), 0);
    // Levels above the first are counted: 3 - 1 for artifact 1 and 4 - 1 for artifact 2.
    EXPECT_EQ(ArtifactManager::GetArtifactLvUpCount(), 2 + 3);
}

TEST_F(Artifacts, FramesOpenWithTheBestStage) {
    // A frame opens at its stage exactly, so 50 already gives the fifth. Once none is left to
    // open, the next stage reads 0.
    const struct { int stage, frames, nextAt; } cases[] = {{30, 4, 50}, {50, 5, 100}, {100, 6, 200}, {250, 7, 0}};
    for (const auto& [stage, frames, nextAt] : cases) {
        GlobalSaveDataManager::UpdateMaxStage(stage);
        manager.UpdateMenuPanel();
        EXPECT_EQ(std::ssize(ArtifactManager::decks.GetCurrentIds()), frames) << stage;
        EXPECT_EQ(ArtifactManager::GetNextDeckOpenStage(), nextAt) << stage;
        EXPECT_EQ(ArtifactManager::IsMaxFrameNum(), nextAt == 0) << stage;
    }
}

TEST_F(Artifacts, TheListGoesBySortIdAndThePanelLowersWhatIsAboveItsHighestLevel) {
    for (const int id : {1, 2, 3}) ArtifactManager::SetArtifactLv(id, 9);
    manager.Equip(1);
    std::vector<std::pair<int, int>> listed;
    for (const UserArtifactData& artifact : ArtifactManager::GetAllUserArtifactDataList()) {
        listed.emplace_back(artifact.masterData->artifact_id, artifact.lv);
    }
    // Artifact 3 leads with sort_id 1, and 1 precedes 2 at an equal sort_id. Only the equipped
    // artifact 1 drops to its max_lv; 2 and 3 stay at 9, above their 5.
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{3, 9}, {1, 3}, {2, 9}}));
}

} // namespace
