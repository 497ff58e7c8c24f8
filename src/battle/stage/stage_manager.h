#pragma once

#include <optional>

#include "battle/stage/battle_mode.h"
#include "battle/stage/stage_countdown.h"
#include "battle/stage/stage_data.h"
#include "battle/stage/stage_save.h"
#include "battle/stage/system_disable_master.h"
#include "engine/core/date_time.h"
#include "engine/scene/singleton_component.h"

class StageBackdrop;
class StageClearCanvas;
class StageHud;

/// The loop of the battle scene: it restores or builds a stage, brings on its enemy, and after the kill goes on to the
/// next, until a boss is lost or the dungeon ends. One loop serves every `BattleMode`. Changing the mode, a prestige
/// and a story all reload the scene, and the new loop takes up from the save.
class StageManager final : public SingletonComponent<StageManager>, public StageSave {
public:
    const BattleMode& Mode() const { return mode; }
    StageHud& Hud() { return *hud; }
    /// The stage being fought. There is none in the first frame of a scene that restores nothing.
    const std::optional<StageData>& CurrentStage() const { return currentStageData; }
    /// Builds a record of the current dungeon; saves nothing.
    StageData GetNewStageData(int stage) const;

    /// Without a record these are 0, 0 and false.
    BigInt GetCurrentStageMoneyPerCoin() const { return currentStageData ? currentStageData->moneyPerCoin : BigInt(); }
    int GetPrestageRewardBaseNum() const { return currentStageData ? currentStageData->prestageRelic : 0; }
    bool IsCurrentStageTimeBattle() const { return currentStageData && currentStageData->limitSec > 0; }

    /// A boss's countdown is running.
    bool IsDuringTimeBattle() const { return bossCountdown.IsRunning(); }
    void SetForceBossTimerStopState(bool stop) { isForceBossTimerStop = stop; }

    /// The enemy has fallen and paid; and then, its death is over.
    void OnWonEnemy();
    void OnEnemyDisappeared();
    /// Fights the lost boss again.
    void StartRevenge();
    /// A prestige takes the screen: a boss's fanfare comes down, and no further stage begins. A kill on its way is
    /// still counted.
    void GiveWayToPrestage();

    /// For whatever leaves the battle scene, or the game.
    void OnSceneChange();
    void OnAppQuit() { OnSceneChange(); }

    void DebugClearCurrentEnemy() { SetIsExistEnemy(false); }
    void DebugForceLoseBoss();
    void DebugForceTimeUpHardQuest();
    /// Plays the real save forward on paper, until a boss would win; then reloads the scene.
    void DebugProgressStage();

    /// What is switched off at present; `OnSystemDisableDataUpdate` announces each change.
    SystemDisableList systemDisableMasterList;
    /// Freezes the countdowns, which otherwise run on under menus and dialogs.
    bool isForceBossTimerStop = false;
    /// The boss was beaten in an earlier run, so it neither enters nor dies with ceremony.
    bool isBossAnimationSkip = false;
    bool isClearAllStage = false;

private:
    static constexpr const char* bossAnimation = "BOSS_ANIMATION";

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnQuit() override { OnAppQuit(); }

    // Opening the scene, and each stage
    void UpdateSystemDisableData();
    void RestoreStage();
    void RestoreEnemy();
    Routine BeginFirstStage();
    Routine ExecHardQuestAnimation();
    /// A mode is beginning or ending: the save is another dungeon's already, and this scene must not write to it.
    bool HasLeftDungeon() const;
    void InitStage();
    Routine StartBossStage();
    Routine PlayBossStartFlow(BigInt currentHp);
    /// A quest's later bosses go on with the time that the one before has left.
    bool CarriesTimeOver() const { return mode.IsQuest() && currentStageData->stage > 1; }
    float BossStartSec() const;
    void ShowTimer();
    void SetStageAsset();
    void OnEnemyPlaced();
    void PopForcedBoxes(int stage);

    // Winning
    void PayQuickKillBonus();
    void ReportKill();
    Routine CelebrateBoss();
    void FinishDungeon();

    // Losing
    void UpdateCountdowns();
    void UpdateSafeMode();
    Routine OnLostBoss();
    void EndLostFight();
    void OnQuestTimerEnd();
    void CheckAndDispBossLoseTutoDialog();
    Routine AnswerPrestageHint(int pressed);

    BattleMode mode;
    int sceneDungeonId = 0;
    std::optional<StageData> currentStageData;
    Handle<StageBackdrop> backdrop;
    Handle<StageHud> hud;

    StageCountdown bossCountdown;
    StageCountdown hardQuestCountdown{"HARD_QUEST_TIMER_SAVE_KEY"};
    /// What a quest's last boss left of the time, for its next.
    float questTimerRemainSec = 0;
    bool isForceStopProgressStage = false;
    bool isGivingWayToPrestage = false;
    Handle<StageClearCanvas> clearOverlay;
    /// 0 when no story lies ahead.
    int nextStoryPlayStage = 0;
    DateTime suspendDateTime;
    /// How long a revenge may be awaited untouched before the battery's safe mode; read as the scene starts.
    int _timeToSafeMode = 0;
    float _safeTimer = 0;
};
