/*
 * Looks up the saved dungeon's master row on first use and keeps a pointer to it, which the other
 * instance getters go through. The static methods work on the save and the stage's pause directly
 * and leave that pointer alone.
 */
#include "battle/dungeon/dungeon_manager.h"

#include "battle/clock/stage_pause.h"
#include "battle/prestige/prestage_manager.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"

const DungeonMaster& DungeonManager::GetCurrentDungeonMaster() {
    if (!currentDungeonMaster) {
        currentDungeonMaster = &DungeonMasterManager::Instance().Get(GlobalSaveDataManager::GetCurrentDungeonId());
    }
    return *currentDungeonMaster;
}

int DungeonManager::GetCurrentDungeonMaxStage() {
    const DungeonMaster& dungeon = GetCurrentDungeonMaster();
    // With a max_stage of 500 and a not_ja_max_stage of 300, Japanese gets 500 and other languages
    // 300; if the second is 0, all get 500.
    return StringMasterManager::IsLangJa() || dungeon.not_ja_max_stage == 0 ? dungeon.max_stage
                                                                            : dungeon.not_ja_max_stage;
}

std::string DungeonManager::GetEnemyName() {
    const std::string& key = GetCurrentDungeonMaster().enemy_name_key;
    return key.empty() ? "" : Text(key);
}

int DungeonManager::GetPrestageAvailableStage(int dungeonId) {
    // Reads the id from the save and not from the kept row, so after a move 0 already means the
    // new dungeon.
    if (dungeonId == 0) dungeonId = GlobalSaveDataManager::GetCurrentDungeonId();
    return DungeonMasterManager::Instance().Get(dungeonId).prestage_available_stage;
}

void DungeonManager::ExecMoveDungeonForQuest(int dungeonId, bool isReset, int startStage) {
    GlobalSaveDataManager::SetCurrentDungeonId(dungeonId);
    // Without a reset startStage has no effect, and only the saved dungeon id changes.
    if (isReset) PrestageManager::ResetDungeonDataForPrestage(dungeonId, startStage);
}

void DungeonManager::ExecMoveToDefaultDungeon() {
    GlobalSaveDataManager::SetCurrentDungeonIdToDefault();
}

void DungeonManager::StopStageState() {
    StagePause::Hold("DUNGEON_MENU", StagePause::panel);
}

void DungeonManager::ResumeStageState() {
    // The name must be the one that StopStageState holds, or the stage stays paused.
    StagePause::Release("DUNGEON_MENU");
}
