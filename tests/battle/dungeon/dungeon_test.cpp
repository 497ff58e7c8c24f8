/*
 * Checks which last stage applies to the dungeon in play, what each kind of move between dungeons
 * does to the saved stage, and how the reward panel groups its rows. The fixture swaps in a
 * dungeon table of two rows, so the expected limits can be read off its constructor.
 */
#include "battle/dungeon/dungeon_detail_menu_panel.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/dungeon/stage_reward_master.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/rules_fixture.h"

namespace {

class Dungeons : public RulesFixture {
protected:
    // A not_ja_max_stage of 0 sets no separate limit: dungeon 1 still ends at 500 outside
    // Japanese, while dungeon 2 drops from 300 to 200.
    Dungeons() { UseTable<DungeonMaster>("dungeon_id,is_default,max_stage,not_ja_max_stage\n2,0,300,200\n1,1,500,0"); }
};

TEST_F(Dungeons, MayEndSoonerOutsideJapanese) {
    GlobalSaveDataManager::SetCurrentDungeonId(2);
    EXPECT_EQ(DungeonManager::Instance().GetCurrentDungeonMaxStage(), 200);
    StringMasterManager::SetCurrentLanguage(StringMasterManager::Language::Japanese);
    EXPECT_EQ(DungeonManager::Instance().GetCurrentDungeonMaxStage(), 300);
}

TEST_F(Dungeons, AMoveResetsOnlyWhereItLeadsAndLeavesTheSceneItsRow) {
    GlobalSaveDataManager::SetCurrentStage(42, 1);
    GlobalSaveDataManager::SetCurrentStage(7, 2);
    EXPECT_EQ(DungeonManager::Instance().GetCurrentDungeonMaxStage(), 500);

    DungeonManager::ExecMoveDungeonForQuest(2, false, 3);
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 7);
    // The save already points to dungeon 2, but the manager keeps the row it read for the running
    // scene, so the default dungeon still answers.
    EXPECT_TRUE(DungeonManager::Instance().IsCurrentDungeonDefault());
    DungeonManager::ExecMoveDungeonForQuest(2, true, 3);
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 3);
    DungeonManager::ExecMoveDungeonForBounty(2);
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 0);
    DungeonManager::ExecMoveToDefaultDungeon();
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 42);
}

TEST_F(Dungeons, ThePanelHeadsEachStagesRewardsOnce) {
    UseTable<StageRewardMaster>("group_id,stage\n1,10\n1,10\n2,15\n1,20");
    DungeonDetailMenuPanel& panel = Spawn<DungeonDetailMenuPanel>();
    panel.InitRewardContainer(StageRewardMasterManager::Instance().GetListFromGroupId(1));
    ASSERT_EQ(panel.GetRewardContainerList().size(), 3u);
    // Group 1 has three rows on two stages, so three rewards and two headings make five children.
    EXPECT_EQ(panel.GetRewardContainerList().front()->Parent()->Children().size(), 5u);
}

} // namespace
