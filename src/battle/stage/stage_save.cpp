/*
 * Keeps the stage loop's small flags and counters in the save. Nothing is cached, so each getter
 * reads the stored value. Most keys are combined with a dungeon id, which gives every dungeon its
 * own progress, while the share box request and the last pause date are common to all.
 * StageManager chooses what to restore from the enemy and revenge flags, so these must agree with
 * the stored stage record.
 */
#include "battle/stage/stage_save.h"

#include "battle/stage/stage_data.h"
#include "foundation/master/const_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

// These strings address data in existing saves; renaming one would leave the old value unread.
constexpr std::string_view existEnemyKey = "IS_EXIST_ENEMY_SAVE_KEY";
constexpr std::string_view waitingRevengeKey = "IS_WAITING_REVENGE_SAVE_KEY";
constexpr std::string_view recordNoticeKey = "STAGE_RECORD_UPDATE_NOTICE_STAGE_SAVE_KEY";
constexpr std::string_view lastLoseStageKey = "LAST_LOSE_STAGE_SAVE_KEY";
constexpr std::string_view videoUseCountKey = "BOSS_LOSE_VIDEO_USE_COUNT_SAVE_KEY";
constexpr std::string_view forceShareBoxKey = "FORCE_POP_SHARE_BOX_STATE_SAVE_KEY";
constexpr std::string_view lastPauseDateKey = "LAST_PAUSE_DATE_SAVE_KEY";

constexpr auto KeyOf = GlobalSaveDataManager::DungeonKey;

} // namespace

// Only a stored 1 counts as true; any other number reads as false.
bool StageSave::IsExistEnemy(int dungeonId) {
    return SaveWrapper::GetInt(KeyOf(existEnemyKey, dungeonId)) == 1;
}

void StageSave::SetIsExistEnemy(bool exists, int dungeonId) {
    SaveWrapper::SetInt(KeyOf(existEnemyKey, dungeonId), exists);
}

bool StageSave::IsWaitingRevenge(int dungeonId) {
    return SaveWrapper::GetInt(KeyOf(waitingRevengeKey, dungeonId)) == 1;
}

void StageSave::SetIsWaitingRevenge(bool waiting, int dungeonId) {
    SaveWrapper::SetInt(KeyOf(waitingRevengeKey, dungeonId), waiting);
}

// The flags go before the record. Stopped in between, the save holds a record without flags, which
// RestoreStage treats as no fight at all.
void StageSave::ClearCurrentStageData(int dungeonId) {
    SetIsExistEnemy(false, dungeonId);
    SetIsWaitingRevenge(false, dungeonId);
    StageDataStore::DeleteCurrentStageData(dungeonId);
    UpdateLastPauseDate();
}

int StageSave::GetStageRecordUpdateNoticeStage(int dungeonId) {
    return SaveWrapper::GetInt(KeyOf(recordNoticeKey, dungeonId));
}

// Stores the stage that would beat the record: with a best of 40, that is 41. Clearing writes 0.
void StageSave::UpdateStageRecordUpdateNoticeStage(int dungeonId) {
    SaveWrapper::SetInt(KeyOf(recordNoticeKey, dungeonId), GlobalSaveDataManager::GetMaxStage(dungeonId) + 1);
}

void StageSave::ClearStageRecordUpdateNoticeStage(int dungeonId) {
    SaveWrapper::SetInt(KeyOf(recordNoticeKey, dungeonId), 0);
}

bool StageSave::GetForcePopShareBoxState() {
    return SaveWrapper::GetBool(forceShareBoxKey);
}

void StageSave::SetForcePopShareBoxState(bool force) {
    SaveWrapper::SetBool(forceShareBoxKey, force);
}

int StageSave::GetLastLoseStage(int dungeonId) {
    return SaveWrapper::GetInt(KeyOf(lastLoseStageKey, dungeonId));
}

void StageSave::SetLastLoseStage(int stage, int dungeonId) {
    SaveWrapper::SetInt(KeyOf(lastLoseStageKey, dungeonId), stage);
}

int StageSave::GetBossLoseVideoUseCount(int dungeonId) {
    return SaveWrapper::GetInt(KeyOf(videoUseCountKey, dungeonId));
}

// Not clamped: with a limit of 3 and 5 uses stored, the result is -2, so test for more than 0 and
// not for inequality with 0.
int StageSave::GetBossLoseVideoUseCountRemainNum(int dungeonId) {
    return ConstMasterManager::Instance().GetInt("BOSS_LOSE_VIDEO_USE_LIMIT_COUNT") -
           GetBossLoseVideoUseCount(dungeonId);
}

void StageSave::IncrementBossLoseVideoUseCount(int dungeonId) {
    SaveWrapper::IncrementInt(KeyOf(videoUseCountKey, dungeonId));
}

void StageSave::ClearBossLoseVideoUseCount(int dungeonId) {
    SaveWrapper::SetInt(KeyOf(videoUseCountKey, dungeonId), 0);
}

// One date for the whole game, so clearing any dungeon's stage data moves it too.
void StageSave::UpdateLastPauseDate() {
    SaveWrapper::SetDateNow(lastPauseDateKey);
}
