#pragma once

#include <functional>

#include "app/panels/panel_manager.h"
#include "quests/stamina/stamina.h"

class NormalQuestPanel;
struct QuestLevelMaster;
struct QuestMaster;

/// The numbers that tune the normal quests, as the constant table gives them. Each starts at its usual value, which
/// also stands for a constant that the table lacks.
struct NormalQuestTunables {
    static NormalQuestTunables Read();

    int MAX_LIFE = 3;
    int LIFE_RECOVER_INTERVAL_MIN = 480;
    /// The crystals for one stamina; the price never rises.
    int LIFE_RECOVER_COST = 10;
};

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
