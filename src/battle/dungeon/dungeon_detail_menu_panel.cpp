/*
 * Fills the two lists of the dungeon's panel, growable effects and rewards, and shows a
 * placeholder text for an empty one. The Init methods append rows to an area and to its handle
 * list, and the Delete methods empty both. A list that is to be refilled must therefore be deleted
 * first, or the old rows stay above the new ones.
 */
#include "battle/dungeon/dungeon_detail_menu_panel.h"

#include "battle/dungeon/dungeon_manager.h"
#include "battle/dungeon/stage_reward_master.h"

DungeonDetailMenuPanel::DungeonDetailMenuPanel() : MenuPanel("") {
    AddContent(spEffectText = ui::Label(theme.body), ui::Divider(),
               growPlaceholder = ui::Label(Text("DUNGEON_DETAIL_NO_GROWTH"), theme.caption).Centered(),
               growArea = ui::Column(), ui::Divider(),
               rewardPlaceholder = ui::Label(Text("DUNGEON_DETAIL_NO_REWARD"), theme.caption).Centered(),
               rewardArea = ui::Column());
}

void DungeonDetailMenuPanel::InitGrowStatusContainer(int count) {
    growPlaceholder->SetActive(count == 0);
    // The rows are created blank; the owner fills them through GetGrowStatusContainerList, in the
    // order of creation.
    for (int i = 0; i < count; ++i) growRows.emplace_back(growArea->Create<DungeonGrowStatusContainer>());
}

void DungeonDetailMenuPanel::DeleteGrowStatusContainer() {
    growArea->DestroyChildren();
    // The handles go together with the widgets, so the list does not keep rows that were
    // destroyed.
    growRows.clear();
    growPlaceholder->SetActive(true);
}

void DungeonDetailMenuPanel::InitRewardContainer(const std::vector<const StageRewardMaster*>& rewards) {
    rewardPlaceholder->SetActive(rewards.empty());
    std::optional<int> headedStage;
    for (const StageRewardMaster* reward : rewards) {
        // std::exchange stores this stage and returns the one before, which is empty at first, so
        // the first reward gets a heading too. Stages 10, 10, 20 give two headings, but 10, 20, 10
        // would give three, so rewards of one stage must stand together.
        if (std::exchange(headedStage, reward->stage) != reward->stage) {
            rewardArea->Create<DungeonRewardSubtitleContainer>().SetText(
                Text("UI_ENEMY_TITLE_DEFAULT", reward->stage, DungeonManager::Instance().GetEnemyName()));
        }
        rewardRows.emplace_back(rewardArea->Create<DungeonRewardContainer>())->SetData(*reward);
    }
}

void DungeonDetailMenuPanel::DeleteRewardContainer() {
    rewardArea->DestroyChildren();
    rewardRows.clear();
    rewardPlaceholder->SetActive(true);
}
