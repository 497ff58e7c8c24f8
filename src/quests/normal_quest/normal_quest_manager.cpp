/*
 * Runs the normal quests from the Labo tile to the result. The tile opens the panel, a quest's
 * button opens the level dialog, and the chosen level goes through Enter, which checks the stamina
 * before it asks QuestManager to start. Stamina is spent at the start, so neither a clear nor a
 * failure changes it here. Limits and prices are read from the constant table whenever they are
 * needed.
 */
#include "quests/normal_quest/normal_quest_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "collection/material/material_manager.h"
#include "foundation/master/const_master.h"
#include "foundation/resources/resource_table_master.h"
#include "quests/log/log_manager.h"
#include "quests/normal_quest/normal_quest_panel.h"
#include "quests/quest/quest_manager.h"
#include "quests/stamina/stamina_bar.h"

namespace {

constexpr const char* tileName = "quest_normal";

} // namespace

NormalQuestManager::NormalQuestManager() : PanelManager("NORMAL_QUEST_MENU") {}

void NormalQuestManager::OnStart() {
    LaboManager::Instance().Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    // A change of stamina reaches both places that depend on it: the tile's mark and the panel.
    GetNode().Attach<StaminaWatch>(Life(), [this] {
        UpdateButtonMarkState();
        UpdateMenuPanel();
    });
}

NormalQuestTunables NormalQuestTunables::Read() {
    NormalQuestTunables tunables;
    ConstMasterManager::Instance().ReadInts(
        {{"NORMAL_QUEST_MAX_LIFE", &tunables.MAX_LIFE},
         {"NORMAL_QUEST_LIFE_RECOVER_INTERVAL_MIN", &tunables.LIFE_RECOVER_INTERVAL_MIN},
         {"NORMAL_QUEST_LIFE_RECOVER_COST", &tunables.LIFE_RECOVER_COST}});
    return tunables;
}

// A fresh value object at each call, so a changed constant takes effect at once. The stamina
// itself is kept under LIFE_TYPE, which must stay the same in every use.
Stamina NormalQuestManager::Life() {
    const NormalQuestTunables tunables = NormalQuestTunables::Read();
    return {LIFE_TYPE, tunables.MAX_LIFE, tunables.LIFE_RECOVER_INTERVAL_MIN};
}

void NormalQuestManager::UpdateButtonMarkState() {
    LaboManager& labo = LaboManager::Instance();
    // With a maximum of 3, the mark is on at 3 and off at 2, while the number on the tile shows
    // either.
    labo.MarkTile(tileName, LABO_BUTTON_MARK_DISP_FLAG, Life().IsFull());
    labo.Tile(tileName).Mark().SetCount(Life().Current());
}

void NormalQuestManager::ShowLifeRecoverConfirmDialog() {
    OfferForCrystals(NormalQuestTunables::Read().LIFE_RECOVER_COST, Text("UI_DIALOG_QUEST_LIFE_RECOVER_BODY"),
                     Text("UI_DIALOG_QUEST_LIFE_RECOVER_BUTTON"), Guard([this] {
                         // Gives back one stamina, with the maximum passed along as the limit.
                         LifeManager::RecoverCurrentLife(LIFE_TYPE, Life().max, 1);
                         AnalyticsManager::SendEvent("recover_quest_life");
                         UpdateMenuPanel();
                     }));
}

void NormalQuestManager::OnQuestEnterButtonClick(const QuestMaster& quest) {
    QuestLevelMenuDialog::CreateInstance().Show(
        quest, QuestLevelMasterManager::Instance().GetListFromQuestId(quest.quest_id),
        QuestManager::GetQuestLv(quest.quest_id),
        Guard([this, &quest](const QuestLevelMaster& level) { Enter(quest, level); }));
}

void NormalQuestManager::Enter(const QuestMaster& quest, const QuestLevelMaster& level) {
    // Without stamina the attempt ends with the offer. Recovering does not start the quest; the
    // player has to enter again.
    if (Life().Current() <= 0) return ShowLifeRecoverConfirmDialog();
    QuestManager::Instance().QuestStart(quest, level, 0, [](bool started) {
        // Paid only once the start is confirmed, so a start that is turned down costs nothing.
        if (started) UseLife(1);
    });
}

void NormalQuestManager::OnMaterialButtonClick() {
    MaterialManager::Instance().ShowMenuPanel();
}

void NormalQuestManager::OnQuestClear(const QuestLevelMaster& level, std::function<void()> callback) {
    ResourceTableMasterManager::Instance().ExecGetResourceInTurn(
        level.reward_resource_table_id, Text("UI_DIALOG_QUEST_CLEAR_TITLE"), std::move(callback));
    // Reported at once and not from the callback, so orders may count the clear before the player
    // has closed the reward dialog.
    LogManager::AddLog(LogManager::QUEST_CLEAR, 1);
}

void NormalQuestManager::OnQuestFailure(std::function<void()> callback) {
    // A failure is not reported to LogManager; the player only sees the message before the
    // callback runs.
    MenuDialog::SimpleShowInTurn(Text("UI_DIALOG_QUEST_FAILURE_TITLE"), Text("UI_DIALOG_QUEST_FAILURE_BODY"),
                                 std::move(callback));
}
