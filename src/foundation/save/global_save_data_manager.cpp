/*
 * Reads and writes the player's progress through `SaveWrapper`, with no copy in memory. Values
 * kept per dungeon go through the key builders, which put the dungeon's id into the key and
 * replace 0 by the current dungeon. Reads can write too: a missing dungeon id or level is filled
 * in, and the user id and its mirror repair each other. Advancing a stage runs on into
 * `UpdateMaxStage`, which also feeds the log, the analytics and the achievements.
 */
#include "foundation/save/global_save_data_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/analytics/adjust_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/services/external_sdk.h"
#include "battle/dungeon/dungeon_master.h"
#include "engine/core/random.h"
#include "foundation/save/save_events.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"
#include "quests/log/log_manager.h"

namespace {

// This key carries no dungeon id. It has to be readable before any per-dungeon key can be built,
// as `OrCurrent` depends on it.
constexpr std::string_view CURRENT_DUNGEON_ID_SAVE_KEY = "CURRENT_DUNGEON_ID_SAVE_KEY";
// Saved mirrors were made with this offset, so another value would turn each of them into a wrong
// id, which `GetUserId` would then restore.
constexpr std::int64_t USER_ID_BACKUP_OFFSET = 1'048'573'219;
constexpr int minDebugUserId = 100'000'000;
constexpr int maxDebugUserId = 1'000'000'000;

// The two conversions wrap around, so that they undo each other for any id.

int MirrorOf(int id) {
    // The sum is made in 64 bits and then cut to 32. An id of 2,000,000,000 gives 3,048,573,219,
    // which is stored as -1,246,394,077, and `IdOf` leads back to 2,000,000,000.
    return static_cast<int>(id + USER_ID_BACKUP_OFFSET);
}

int IdOf(int mirror) {
    return static_cast<int>(mirror - USER_ID_BACKUP_OFFSET);
}

int OrCurrent(int dungeonId) {
    return dungeonId != 0 ? dungeonId : GlobalSaveDataManager::GetCurrentDungeonId();
}

} // namespace

int GlobalSaveDataManager::GetUserId() {
    const int id = SaveWrapper::GetInt(USER_ID_SAVE_KEY);
    const int mirror = SaveWrapper::GetInt(USER_ID_BACKUP_SAVE_KEY);
    // Four cases: both gone is only reported, a lost mirror is rebuilt from the id, a mirror that
    // disagrees replaces the id, and a matching pair is left alone. A lost id is part of the third
    // case, since 0 does not match its mirror.
    if (id == 0 && mirror == 0) {
        SendSaveEvent({"empty_user_id"});
    } else if (mirror == 0) {
        SaveWrapper::SetInt(USER_ID_BACKUP_SAVE_KEY, MirrorOf(id));
    } else if (IdOf(mirror) != id) {
        SetUserId(IdOf(mirror));
        SendSaveEvent({"restore_user_id", "id", std::to_string(IdOf(mirror))});
        return IdOf(mirror);
    }
    return id;
}

void GlobalSaveDataManager::SetUserId(int id) {
    SaveWrapper::SetInt(USER_ID_SAVE_KEY, id);
}

bool GlobalSaveDataManager::HasUserId() {
    // The key is tested first, so a save without an id does not reach `GetUserId` and sends no
    // "empty_user_id" event.
    return SaveWrapper::HasKey(USER_ID_SAVE_KEY) && GetUserId() != 0;
}

int GlobalSaveDataManager::GetCurrentDungeonId() {
    if (const int saved = SaveWrapper::GetInt(CURRENT_DUNGEON_ID_SAVE_KEY)) return saved;
    SetCurrentDungeonIdToDefault();
    // The default is read back rather than assumed. If the save still gives 0, the constant keeps
    // the promise that 0 is never returned, on which the per-dungeon keys rely.
    const int stored = SaveWrapper::GetInt(CURRENT_DUNGEON_ID_SAVE_KEY);
    return stored != 0 ? stored : DEFAULT_DUNGEON_DUNGEON_ID;
}

void GlobalSaveDataManager::SetCurrentDungeonId(int dungeonId) {
    SaveWrapper::SetInt(CURRENT_DUNGEON_ID_SAVE_KEY, dungeonId);
}

void GlobalSaveDataManager::SetCurrentDungeonIdToDefault() {
    const int listed = DungeonMasterManager::Instance().GetDefaultData().dungeon_id;
    // The table may give no usable default, and storing its 0 would leave the current dungeon
    // unset.
    SetCurrentDungeonId(listed != 0 ? listed : DEFAULT_DUNGEON_DUNGEON_ID);
}

int GlobalSaveDataManager::GetCurrentStage(int dungeonId) {
    return SaveWrapper::GetInt(GetCurrentStageSaveKey(dungeonId));
}

void GlobalSaveDataManager::SetCurrentStage(int stage, int dungeonId) {
    SaveWrapper::SetInt(GetCurrentStageSaveKey(dungeonId), stage);
}

void GlobalSaveDataManager::ProgressCurrentStage(int dungeonId) {
    SaveWrapper::IncrementInt(GetCurrentStageSaveKey(dungeonId));
    // The stage is read again after the increment, so the best stage is compared with the new
    // value.
    UpdateMaxStage(GetCurrentStage(dungeonId), dungeonId);
}

void GlobalSaveDataManager::ReturnCurrentStage(int count, int dungeonId) {
    // With stage 3 and a count of 5 the result is 0, not -2. The best stage stays as it is.
    SetCurrentStage(std::max(GetCurrentStage(dungeonId) - count, 0), dungeonId);
}

int GlobalSaveDataManager::GetMaxStage(int dungeonId) {
    return SaveWrapper::GetInt(GetMaxStageSaveKey(dungeonId));
}

void GlobalSaveDataManager::UpdateMaxStage(int stage, int dungeonId) {
    const bool inDefaultDungeon = GetCurrentDungeonId() == DEFAULT_DUNGEON_DUNGEON_ID;
    // The log entry, the funnel event and the achievement belong to a new best only, so replaying
    // a stage does not send them twice.
    if (stage > GetMaxStage(dungeonId)) {
        SaveWrapper::SetInt(GetMaxStageSaveKey(dungeonId), stage);
        if (inDefaultDungeon) {
            LogManager::AddLog(LogManager::MAX_STAGE_UPDATE, 1);
            AnalyticsManager::SendFunnelEvent(AnalyticsManager::FunnelEventType::StageClear, stage);
        }
        using framework::ExternalSdk::PlayGames;
        if (stage % PlayGames::achievementStageInterval == 0) PlayGames::UpdateAchivement();
    }
    // Outside the test for a new best, so this also runs for a stage that was reached before.
    if (inDefaultDungeon) AdjustManager::CheckMaxStage(stage);
}

int GlobalSaveDataManager::GetPrestageCount(int dungeonId) {
    return SaveWrapper::GetInt(GetPrestageCountSaveKey(dungeonId));
}

void GlobalSaveDataManager::SetPrestageCount(int count, int dungeonId) {
    SaveWrapper::SetInt(GetPrestageCountSaveKey(dungeonId), count);
}

void GlobalSaveDataManager::AddPrestageCount(int dungeonId) {
    SaveWrapper::IncrementInt(GetPrestageCountSaveKey(dungeonId));
}

int GlobalSaveDataManager::GetPlayerLv(PLAYER_STATUS_TYPE type, int dungeonId) {
    // A stored 0 means that no level was set yet. `SetPlayerLv` does not refuse a 0, but the next
    // read undoes it.
    if (const int level = SaveWrapper::GetInt(GetPlayerLvSaveKey(type, dungeonId))) return level;
    ResetAllPlayerLv(dungeonId);
    return 1;
}

void GlobalSaveDataManager::SetPlayerLv(PLAYER_STATUS_TYPE type, int level, int dungeonId) {
    SaveWrapper::SetInt(GetPlayerLvSaveKey(type, dungeonId), level);
}

void GlobalSaveDataManager::AddPlayerLv(PLAYER_STATUS_TYPE type, int amount, int dungeonId) {
    // Going through `GetPlayerLv` makes an unset level count as 1, so adding 3 to it stores 4.
    SetPlayerLv(type, GetPlayerLv(type, dungeonId) + amount, dungeonId);
}

void GlobalSaveDataManager::ResetAllPlayerLv(int dungeonId) {
    for (const PLAYER_STATUS_TYPE type : EnumValues<PLAYER_STATUS_TYPE>()) SetPlayerLv(type, 1, dungeonId);
}

bool GlobalSaveDataManager::GetStoryFlag(int storyId, int dungeonId) {
    return SaveWrapper::GetBool(GetStoryFlagSaveKey(storyId, dungeonId));
}

void GlobalSaveDataManager::SetStoryFlag(int storyId, bool seen, int dungeonId) {
    SaveWrapper::SetBool(GetStoryFlagSaveKey(storyId, dungeonId), seen);
}

std::string GlobalSaveDataManager::DungeonKey(std::string_view prefix, int dungeonId) {
    // With dungeon 3 current, the prefix "X" and an id of 0 give "X3". Nothing separates the two,
    // so a prefix that ends in a digit could clash with another dungeon's key.
    return fmt::format("{}{}", prefix, OrCurrent(dungeonId));
}

std::string GlobalSaveDataManager::GetCurrentStageSaveKey(int dungeonId) {
    return fmt::format("CURRENT_STAGE_SAVE_KEY{}", OrCurrent(dungeonId));
}

std::string GlobalSaveDataManager::GetMaxStageSaveKey(int dungeonId) {
    return fmt::format("MAX_STAGE_SAVE_KEY{}", OrCurrent(dungeonId));
}

std::string GlobalSaveDataManager::GetPrestageCountSaveKey(int dungeonId) {
    return fmt::format("PRESTAGE_COUNT_SAVE_KEY{}", OrCurrent(dungeonId));
}

std::string GlobalSaveDataManager::GetPlayerLvSaveKey(PLAYER_STATUS_TYPE type, int dungeonId) {
    return fmt::format("PLAYER_LV_SAVE_KEY_{}_{}", EnumName(type), OrCurrent(dungeonId));
}

std::string GlobalSaveDataManager::GetStoryFlagSaveKey(int storyId, int dungeonId) {
    // The separator keeps the ids apart: dungeon 1 with story 23 and dungeon 12 with story 3 would
    // otherwise share a key.
    return fmt::format("STORY_FLAG_SAVE_KEY_{}_{}", OrCurrent(dungeonId), storyId);
}

void GlobalSaveDataManager::DebugSetMaxStage(int stage) {
    const Settings& settings = Settings::Instance();
    // Written straight to the save, so it can also lower the best stage, and it sets off none of
    // the events of `UpdateMaxStage`.
    if (settings.debugMode || settings.debugTranslateMode) SaveWrapper::SetInt(GetMaxStageSaveKey(), stage);
}

void GlobalSaveDataManager::DebugSetUserId(int id) {
    if (Settings::Instance().debugMode) SetUserId(id);
}

void GlobalSaveDataManager::DebugChangeUserId() {
    if (!Settings::Instance().debugMode) return;
    const int id = Random::Instance().Range(minDebugUserId, maxDebugUserId);
    SetUserId(id);
    // The mirror has to change along with the id, or the next `GetUserId` would put the old id
    // back.
    SaveWrapper::SetInt(USER_ID_BACKUP_SAVE_KEY, MirrorOf(id));
}
