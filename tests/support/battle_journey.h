#pragma once

#include <algorithm>

#include "battle/clock/stage_timer.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "drive/targets.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/journey.h"

/// A journey that fights.
class BattleJourney : public Journey {
protected:
    static StageManager& Stage() { return StageManager::Instance(); }
    static EnemyManager& Enemy() { return EnemyManager::Instance(); }
    static float BossSeconds() {
        return StageTimer::Instance().GetRemainSecWithoutProgress(StageCountdown::GetStageRemainSecSaveKey());
    }

    /// Prepares the save of a player who has just come so far.
    static void StartAt(int stage) {
        GlobalSaveDataManager::SetCurrentStage(stage - 1);
        GlobalSaveDataManager::UpdateMaxStage(stage - 1);
    }

    void WaitForStage(int stage, Where where = Where::current()) {
        WaitUntil([stage] { return Enemy().IsEnemyExist() && Stage().CurrentStage()->stage == stage; }, patience,
                  where);
    }
    void WaitForCountdown(Where where = Where::current()) {
        WaitUntil([] { return Stage().IsDuringTimeBattle(); }, patience, where);
    }
    /// Whether the text is shown on that Labo tile, and not only on another one.
    static bool TileSays(std::string_view tile, std::string_view text) {
        const std::vector<Node*> tiles = FindTargets("#" + std::string(tile));
        return !tiles.empty() &&
               std::ranges::any_of(FindTargets(text), [&](const Node* seen) { return seen->IsWithin(*tiles.front()); });
    }

    /// Draws a finger through the pile of balls.
    void Sweep() { Drag({-280, -235}, {280, -235}); }
    /// Leaves the game in the background for that long.
    void SpendSeconds(float seconds) {
        Suspend();
        MoveClock(Seconds(seconds));
        Resume();
        Step();
    }
};
