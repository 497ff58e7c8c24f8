#pragma once

#include <functional>
#include <string>

#include "engine/scene/singleton_component.h"

struct QuestLevelMaster;
struct QuestMaster;

/// Hands a quest to the battle and takes the result back to the manager of its type. Both ways reload the scene, so
/// what is running is known only from the save, and outlasts a restart.
class QuestManager final : public SingletonComponent<QuestManager> {
public:
    static constexpr int EFFECT_SET_ID_FROM_QUEST = 1;
    static constexpr const char* STAGE_STATE_FLAG_NAME = "QUEST_ANIMATION";

    /// Both are 0 while none is running.
    static int GetCurrentQuestId();
    static int GetCurrentQuestLv();
    static bool IsDuringQuest() { return GetCurrentQuestId() != 0; }
    static std::string GetCurrentQuestType();
    static void SetCurrentQuestId(int questId);
    static void SetCurrentQuestLv(int level);
    static void ResetCurrentQuestId() { SetCurrentQuestId(0); }
    static void ResetCurrentQuestLv() { SetCurrentQuestLv(0); }

    /// The best level cleared, which only rises.
    static int GetQuestLv(int questId);
    static void SetQuestLv(int questId, int level);

    /// The callback hears false when the quest has closed meanwhile, and nothing when the player thinks better of it.
    /// On true its owner spends the stamina. `startStage` is the number of stages that count as cleared.
    void QuestStart(const QuestMaster& quest, const QuestLevelMaster& level, int startStage,
                    std::function<void(bool started)> callback);
    static void ExecStartQuest(const QuestMaster& quest, const QuestLevelMaster& level, int startStage);
    static void DebugForceStartQuest(const QuestMaster& quest, const QuestLevelMaster& level, int startStage);

    /// From the stage loop. Both do nothing once the quest is over.
    void OnQuestClear() { Finish(true); }
    void OnQuestFailure() { Finish(false); }
    void OnQuestExitButtonClick();

    /// Returns the save to the default dungeon; the scene follows with `ExecQuestEndAnimation`.
    static void SetQuestEndState();
    static void ExecQuestEndAnimation();

    static void StopStageState();
    static void ResumeStageState();

private:
    void OnCreate() override;
    void Finish(bool isClear);
};
