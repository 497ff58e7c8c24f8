#pragma once

#include <string>

#include "battle/dungeon/dungeon_master.h"
#include "engine/scene/singleton_component.h"

/// Answers for the dungeon that this scene plays, and moves the player between dungeons. A move changes only the save:
/// the scene keeps its dungeon until the caller reloads it.
class DungeonManager final : public SingletonComponent<DungeonManager> {
public:
    const DungeonMaster& GetCurrentDungeonMaster();
    bool IsCurrentDungeonDefault() { return GetCurrentDungeonMaster().is_default; }
    int GetCurrentDungeonMaxStage();
    /// What the stage title calls this dungeon's enemies; empty when it has no such name.
    std::string GetEnemyName();
    /// The stages to clear before prestige is offered. A dungeon id of 0 is the current dungeon.
    static int GetPrestageAvailableStage(int dungeonId = 0);

    static void ExecMoveDungeonForQuest(int dungeonId, bool isReset, int startStage);
    static void ExecMoveDungeonForBounty(int dungeonId) { ExecMoveDungeonForQuest(dungeonId, true, 0); }
    static void ExecMoveToDungeonForTournament(int dungeonId) { ExecMoveDungeonForQuest(dungeonId, true, 0); }
    static void ExecMoveToDefaultDungeon();

    static void StopStageState();
    static void ResumeStageState();

private:
    const DungeonMaster* currentDungeonMaster = nullptr;
};
