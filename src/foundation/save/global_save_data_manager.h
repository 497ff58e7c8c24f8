#pragma once

#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

/// The three levels that the player buys. Their names are part of save keys and tables.
NAMED_ENUM(PLAYER_STATUS_TYPE, attack, money, critical);

/// The progress that every feature reads: the user id, the current dungeon, and per dungeon the stages, the prestige
/// count, the player's levels and the stories seen. It holds nothing itself; every value lives in the save. A dungeon
/// id of 0 stands for the current dungeon.
class GlobalSaveDataManager final {
public:
    static constexpr int DEFAULT_DUNGEON_DUNGEON_ID = 1;
    static constexpr std::string_view USER_ID_SAVE_KEY = "USER_ID_SAVE_KEY";
    /// A mirror of the user id, under a name and an offset that do not give it away.
    static constexpr std::string_view USER_ID_BACKUP_SAVE_KEY = "CURRENT_PLAYER_STAGE_COUNT_SAVE_KEY";

    GlobalSaveDataManager() = delete;

    /// 0 when there is none. A lost mirror is rewritten, and a mirror that disagrees wins.
    static int GetUserId();
    static void SetUserId(int id);
    static bool HasUserId();

    /// Never 0.
    static int GetCurrentDungeonId();
    static void SetCurrentDungeonId(int dungeonId);
    static void SetCurrentDungeonIdToDefault();

    static int GetCurrentStage(int dungeonId = 0);
    static void SetCurrentStage(int stage, int dungeonId = 0);
    static void ResetCurrentStage(int dungeonId = 0) { SetCurrentStage(0, dungeonId); }
    /// Goes one stage on, which may raise the best stage.
    static void ProgressCurrentStage(int dungeonId = 0);
    /// Goes back, but not below 0.
    static void ReturnCurrentStage(int count, int dungeonId = 0);

    static int GetMaxStage(int dungeonId = 0);
    /// What most features are unlocked by.
    static int GetDefaultDungeonMaxStage() { return GetMaxStage(DEFAULT_DUNGEON_DUNGEON_ID); }
    static void UpdateMaxStage(int stage, int dungeonId = 0);

    static int GetPrestageCount(int dungeonId = 0);
    static void SetPrestageCount(int count, int dungeonId = 0);
    static void AddPrestageCount(int dungeonId = 0);
    static void ResetPrestageCount(int dungeonId = 0) { SetPrestageCount(0, dungeonId); }

    /// Never 0: reading a level of 0 sets all three to 1.
    static int GetPlayerLv(PLAYER_STATUS_TYPE type, int dungeonId = 0);
    static void SetPlayerLv(PLAYER_STATUS_TYPE type, int level, int dungeonId = 0);
    static void AddPlayerLv(PLAYER_STATUS_TYPE type, int amount, int dungeonId = 0);
    static void ResetAllPlayerLv(int dungeonId = 0);

    static bool GetStoryFlag(int storyId, int dungeonId = 0);
    static void SetStoryFlag(int storyId, bool seen, int dungeonId = 0);

    /// For any value that is kept per dungeon: the prefix, and then the dungeon's id.
    static std::string DungeonKey(std::string_view prefix, int dungeonId = 0);
    static std::string GetCurrentStageSaveKey(int dungeonId = 0);
    static std::string GetMaxStageSaveKey(int dungeonId = 0);
    static std::string GetPrestageCountSaveKey(int dungeonId = 0);
    static std::string GetPlayerLvSaveKey(PLAYER_STATUS_TYPE type, int dungeonId = 0);
    static std::string GetStoryFlagSaveKey(int storyId, int dungeonId = 0);

    // These do nothing unless the debug mode is on; the first also works in the translation mode.

    static void DebugSetMaxStage(int stage);
    static void DebugSetUserId(int id);
    static void DebugChangeUserId();
};
