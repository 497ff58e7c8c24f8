/*
 * Reads and writes four values per dungeon through SaveWrapper, under keys made from a fixed name
 * and the dungeon id. Nothing is cached here, and rules such as prices and level limits are left
 * to the callers. A prestige renews the date and clears the video flag, whereas the bought level
 * outlives it.
 */
#include "battle/prestige/prestage_record.h"

#include <algorithm>

#include "battle/dungeon/dungeon_manager.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

DateTime PrestageRecord::GetLastPrestageDate(int dungeonId) {
    return SaveWrapper::GetDate(GetLastPrestageDateSaveKey(dungeonId));
}

double PrestageRecord::GetPassedSecFromLastPrestageData(int dungeonId) {
    return SaveWrapper::GetPassedSec(GetLastPrestageDateSaveKey(dungeonId));
}

double PrestageRecord::GetPrestageRemainSec() {
    const double interval = DungeonManager::Instance().GetCurrentDungeonMaster().prestage_interval_sec;
    // Never negative: 600 seconds into an interval of 3600 leave 3000, and 4000 seconds leave 0.
    // The interval is the current dungeon's, so the passed time must be too, and no id is taken.
    return std::max(0.0, interval - GetPassedSecFromLastPrestageData());
}

void PrestageRecord::UpdateLastPrestageDate(int dungeonId) {
    SaveWrapper::SetDateNow(GetLastPrestageDateSaveKey(dungeonId));
}

void PrestageRecord::ForceResetLastPrestageDate(int dungeonId) {
    SaveWrapper::ResetDate(GetLastPrestageDateSaveKey(dungeonId));
}

int PrestageRecord::GetPrestageLv(int dungeonId) {
    return SaveWrapper::GetInt(GetPrestageLvSaveKey(dungeonId));
}

void PrestageRecord::IncrementPrestageLv(int dungeonId) {
    // Adds one without looking at the level table or the price; PrestageLvUpDialog::LvUp checks
    // the price beforehand.
    SaveWrapper::IncrementInt(GetPrestageLvSaveKey(dungeonId));
}

int PrestageRecord::GetPrestageAvailableStage(int dungeonId) {
    return SaveWrapper::GetInt(GetPrestageAvailableStageSaveKey(dungeonId));
}

void PrestageRecord::SetPrestageAvailableStage(int stage, int dungeonId) {
    // A stage of 0 reads as nothing saved, and the dungeon's own stage then applies.
    SaveWrapper::SetInt(GetPrestageAvailableStageSaveKey(dungeonId), stage);
}

bool PrestageRecord::GetPrestageVideoState(int dungeonId) {
    return SaveWrapper::GetBool(GetPrestageVideoStateSaveKey(dungeonId));
}

void PrestageRecord::SetPrestageVideoState(bool isWatched, int dungeonId) {
    SaveWrapper::SetBool(GetPrestageVideoStateSaveKey(dungeonId), isWatched);
}

std::string PrestageRecord::GetLastPrestageDateSaveKey(int dungeonId) {
    // The name is part of the save format: if it changed, dates already saved would no longer be
    // found. The same goes for the three keys below.
    return GlobalSaveDataManager::DungeonKey("LAST_PRESTAGE_DATE_SAVE_KEY", dungeonId);
}

std::string PrestageRecord::GetPrestageLvSaveKey(int dungeonId) {
    return GlobalSaveDataManager::DungeonKey("PRESTAGE_LV_SAVE_KEY", dungeonId);
}

std::string PrestageRecord::GetPrestageAvailableStageSaveKey(int dungeonId) {
    return GlobalSaveDataManager::DungeonKey("PRESTAGE_AVAILABLE_STAGE_SAVE_KEY", dungeonId);
}

std::string PrestageRecord::GetPrestageVideoStateSaveKey(int dungeonId) {
    return GlobalSaveDataManager::DungeonKey("PRESTAGE_VIDEO_STATE_SAVE_KEY", dungeonId);
}
