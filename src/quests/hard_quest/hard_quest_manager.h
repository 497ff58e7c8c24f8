#pragma once

#include <functional>

#include "app/panels/panel_manager.h"
#include "quests/hard_quest/hard_quest_record.h"
#include "quests/quest/quest_master.h"
#include "quests/stamina/stamina.h"

class HardQuestPanel;

/// The hard quests: timed climbs that go on from the floor reached. Each floor pays a medal, certain floors a bundle
/// once a year, and the rank when the quest has closed. Runs and their rewards are in hard_quest_rewards.cpp.
class HardQuestManager final : public PanelManager<HardQuestManager, HardQuestPanel>, public HardQuestRecord {
public:
    using Callback = std::function<void()>;

    static constexpr const char* LIFE_TYPE = "QUEST_HARD";
    static constexpr const char* LABO_BUTTON_MARK_DISP_FLAG = "HARD_QUEST";
    static constexpr const char* RANKING_TYPE_HARD_QUEST = "HARD_QUEST";

    HardQuestManager();

    /// One counter serves all hard quests.
    static Stamina Life();
    static int GetLfeRecoverInterval();
    static void UseLife(int count) { Life().Use(count); }
    static double GetLifeRecoverRemainSec() { return Life().SecondsToFull(); }

    /// The length of a run, bonuses included.
    static float GetQuestSec();
    static int UnlockStage();
    static bool IsHardQuestAvailable();
    /// The open ones, and then those that have only just closed.
    static QuestList ListedQuests();

    void ShowMenuPanel() override;
    void UpdateMenuPanel() override;
    static void UpdateButtonMarkState();
    bool HideChampionGachaDialog();
    /// Set while a story has interrupted the menu.
    static bool& ShowMenuAfterStageLoaded();

    void OnQuestEnterButtonClick(const QuestMaster& quest);
    void OnFloorResetButtonClick(const QuestMaster& quest);

    /// Everything is saved before these return; the callback runs when the player has seen it all.
    void OnQuestClear(const QuestMaster& quest, const QuestLevelMaster& level, Callback callback) {
        ExecQuestResult(quest, level, true, std::move(callback));
    }
    void OnQuestFailure(const QuestMaster& quest, const QuestLevelMaster& level, Callback callback) {
        ExecQuestResult(quest, level, false, std::move(callback));
    }
    /// Pays the floors above `before` and up to `after` that have not paid this year.
    static void CheckScoreReward(int before, int after, const QuestMaster& quest, Callback onFinish);
    /// Pays what is owed for the quests entered, one dialog after another. Only one check runs at a time.
    Routine CheckHardQuestReward();

    /// True when it leaves for the story. One that is seen never plays, and one that meets a reward check waits.
    bool PlayQuestStory(int storyId);
    void ResumeWaitingStory() { PlayQuestStory(waitingStoryId); }

    static void DebugRecoverLife() { Life().DebugRecover(); }
    /// Offers to start any of this year's remaining quests at once.
    static void DebugCheck();

private:
    void OnStart() override;

    Routine ExecQuestResult(const QuestMaster& quest, const QuestLevelMaster& level, bool isClear, Callback callback);
    static void ShowDamageRecord(Callback callback);
    static void CheckRankingReward(const QuestMaster& quest, Callback onFinish);

    bool isCheckingRankingReward = false;
    int waitingStoryId = 0;
    DateTime menuDispDateTime;
};
