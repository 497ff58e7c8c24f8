#pragma once

#include <functional>

#include "app/panels/panel_manager.h"
#include "quests/stamina/stamina.h"

class NormalQuestPanel;
struct QuestLevelMaster;
struct QuestMaster;

/// The normal quests: short runs of bosses against one clock, each level paying its bundle at every clear.
class NormalQuestManager final : public PanelManager<NormalQuestManager, NormalQuestPanel> {
public:
    static constexpr const char* LIFE_TYPE = "QUEST";
    static constexpr const char* LABO_BUTTON_MARK_DISP_FLAG = "NORMAL_QUEST";

    NormalQuestManager();

    static Stamina Life();
    static void UseLife(int count) { Life().Use(count); }
    static double GetLifeRecoverRemainSec() { return Life().SecondsToFull(); }
    static void DebugRecoverLife() { Life().DebugRecover(); }
    void ShowLifeRecoverConfirmDialog();
    /// The stamina on the Labo's tile, and the Labo's mark while it is full.
    static void UpdateButtonMarkState();

    /// Offers the quest's levels.
    void OnQuestEnterButtonClick(const QuestMaster& quest);
    static void OnMaterialButtonClick();

    /// The callback runs when the player has seen the result.
    static void OnQuestClear(const QuestLevelMaster& level, std::function<void()> callback);
    static void OnQuestFailure(std::function<void()> callback);

private:
    void OnStart() override;
    void Enter(const QuestMaster& quest, const QuestLevelMaster& level);
};
