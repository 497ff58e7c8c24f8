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
    /// The Labo tile of a mode that is on but not yet open to the player says from which stage it opens, beside its
    /// mark that it is on, and says so no more once the best stage of the default dungeon has come that far.
    void ExpectTileToTellItsOpeningStage(std::string_view tile, int stage, const std::string& onMark,
                                         std::string_view shot) {
        const std::string opensAt = Text("UI_LABO_OPENS_AT_STAGE", stage);
        const std::string target = "#" + std::string(tile);
        Tap("#LABO");
        Expect(target);
        EXPECT_TRUE(TileSays(tile, opensAt));
        EXPECT_TRUE(TileSays(tile, onMark));
        Shot(shot);
        Back();
        GlobalSaveDataManager::UpdateMaxStage(stage, GlobalSaveDataManager::DEFAULT_DUNGEON_DUNGEON_ID);
        Tap("#LABO");
        Expect(target);
        EXPECT_FALSE(TileSays(tile, opensAt));
        EXPECT_TRUE(TileSays(tile, onMark));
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
