#pragma once

#include <string>

#include "engine/core/date_time.h"

/// What the save keeps of each dungeon's prestige: its cool-down, its bought level, the stage at which it next opens,
/// and whether the bonus video was watched. A dungeon id of 0 is the current dungeon.
class PrestageRecord final {
public:
    PrestageRecord() = delete;

    static DateTime GetLastPrestageDate(int dungeonId = 0);
    static double GetPassedSecFromLastPrestageData(int dungeonId = 0);
    /// What is left of the current dungeon's cool-down.
    static double GetPrestageRemainSec();
    /// Starts the cool-down: saves now as the last prestige date.
    static void UpdateLastPrestageDate(int dungeonId = 0);
    /// Ends the cool-down.
    static void ForceResetLastPrestageDate(int dungeonId = 0);

    static int GetPrestageLv(int dungeonId = 0);
    static void IncrementPrestageLv(int dungeonId = 0);
    /// 0 until a prestige has set it.
    static int GetPrestageAvailableStage(int dungeonId = 0);
    static void SetPrestageAvailableStage(int stage, int dungeonId = 0);
    static bool GetPrestageVideoState(int dungeonId = 0);
    static void SetPrestageVideoState(bool isWatched, int dungeonId = 0);

    static std::string GetLastPrestageDateSaveKey(int dungeonId);
    static std::string GetPrestageLvSaveKey(int dungeonId);
    static std::string GetPrestageAvailableStageSaveKey(int dungeonId);
    static std::string GetPrestageVideoStateSaveKey(int dungeonId);
};
