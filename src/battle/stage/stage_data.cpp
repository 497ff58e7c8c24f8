/*
 * Loads, saves and deletes the stage record of a dungeon, and reads prestige reward bases from the
 * boss table. The three record operations get their key from one helper, so they meet at the same
 * record.
 */
#include "battle/stage/stage_data.h"

#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/boss_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

std::string KeyOf(int dungeonId) {
    // With dungeon 3 current, ids 0 and 3 both lead to STAGE_DATA_SAVE_KEY3.
    return StageDataStore::GetCurrentStageDataSaveKey(dungeonId == 0 ? GlobalSaveDataManager::GetCurrentDungeonId()
                                                                     : dungeonId);
}

int PrestageRewardBaseAt(int stage) {
    const int group = DungeonManager::Instance().GetCurrentDungeonMaster().boss_group_id;
    // A stage without a boss takes the base of the nearest boss row.
    return BossMasterManager::Instance().GetNearestData(group, stage).prestage_relic;
}

} // namespace

std::optional<StageData> StageDataStore::GetCurrentStageData(int dungeonId) {
    const std::shared_ptr<StageData> record = SaveWrapper::GetClass<StageData>(KeyOf(dungeonId));
    // The caller gets a copy, so a change to it is kept only after SetCurrentStageData.
    return record ? std::optional(*record) : std::nullopt;
}

void StageDataStore::SetCurrentStageData(const StageData& record, int dungeonId) {
    SaveWrapper::SetClass(KeyOf(dungeonId), record);
}

void StageDataStore::DeleteCurrentStageData(int dungeonId) {
    SaveWrapper::DeleteKey(KeyOf(dungeonId));
}

std::string StageDataStore::GetCurrentStageDataSaveKey(int dungeonId) {
    return fmt::format("STAGE_DATA_SAVE_KEY{}", dungeonId);
}

int StageDataStore::GetMaxStagePrestageRewardBaseNum() {
    return PrestageRewardBaseAt(GlobalSaveDataManager::GetMaxStage());
}

int StageDataStore::GetCurrentStagePrestageRewardBaseNum() {
    const std::optional<StageData> record = GetCurrentStageData();
    return record ? PrestageRewardBaseAt(record->stage) : 0;
}
