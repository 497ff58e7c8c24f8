/*
 * Keeps two saved values per type, the count and the moment its current interval began. No timer
 * runs: units that have come due are added when an update is asked for. Spending and recovering
 * work on the saved count, so update first; otherwise time that passed before a spend could pay it
 * straight back.
 */
#include "quests/stamina/life_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/net/define.h"
#include "foundation/save/save_wrapper.h"

std::string LifeManager::GetCurrentLifeSaveKey(std::string_view type) {
    return "LIFE_SAVE_KEY_" + std::string(type);
}

std::string LifeManager::GetLastLifeUseDateSaveKey(std::string_view type) {
    return "LAST_LIFE_USE_DATE_SAVE_KEY_" + std::string(type);
}

int LifeManager::GetCurrentLife(std::string_view type, int maxNum) {
    const std::string key = GetCurrentLifeSaveKey(type);
    if (!SaveWrapper::HasKey(key)) SaveWrapper::SetInt(key, maxNum);
    return SaveWrapper::GetInt(key, maxNum);
}

void LifeManager::SetCurrentLife(std::string_view type, int maxNum, int currentLife) {
    // Clamped to the range from 0 to the maximum: with a maximum of 5, 7 becomes 5 and -1 becomes
    // 0.
    SaveWrapper::SetInt(GetCurrentLifeSaveKey(type), std::max(0, std::min(currentLife, maxNum)));
}

DateTime LifeManager::GetLastLifeUseDate(std::string_view type) {
    return SaveWrapper::GetDate(GetLastLifeUseDateSaveKey(type), true);
}

void LifeManager::SetLastLifeUseDate(std::string_view type, DateTime date) {
    SaveWrapper::SetDate(GetLastLifeUseDateSaveKey(type), date);
}

// With 2 of 5 units, an interval of 30 minutes and a last date of 10:00, a call at 11:10 adds
// units for 10:30 and 11:00 and stops at 11:30. The count is then 4 and the date 11:00.
void LifeManager::UpdateCurrentLifeCommon(std::string_view type, int maxNum, int intervalMin) {
    for (int life = GetCurrentLife(type, maxNum); life < maxNum; ++life) {
        const DateTime due = GetNextLifeRecoverDate(type, intervalMin);
        if (Clock::Instance().Now() <= due) return;
        SetCurrentLife(type, maxNum, life + 1);
        // Moves on to the due time, not to now, which would lose the 10 minutes already waited.
        SetLastLifeUseDate(type, due);
    }
}

int LifeManager::UpdateAndGetCurrentLife(std::string_view type, int maxNum, int intervalMin) {
    UpdateCurrentLifeCommon(type, maxNum, intervalMin);
    return GetCurrentLife(type, maxNum);
}

DateTime LifeManager::GetNextLifeRecoverDate(std::string_view type, int intervalMin) {
    return GetLastLifeUseDate(type).AddMinutes(intervalMin);
}

double LifeManager::GetAllLifeRecoverRemainSec(std::string_view type, int maxNum, int intervalMin) {
    const int missing = maxNum - UpdateAndGetCurrentLife(type, maxNum, intervalMin);
    if (missing <= 0) return 0;
    // Read after the update above, which may have moved the date. With one unit missing since
    // 11:00 and 30 minutes per unit, 20 minutes remain at 11:10.
    const DateTime full = GetLastLifeUseDate(type).AddMinutes(static_cast<double>(intervalMin) * missing);
    return (full - Clock::Instance().Now()).count();
}

void LifeManager::UseCurrentLife(std::string_view type, int maxNum, int useNum) {
    const int life = GetCurrentLife(type, maxNum);
    // A date left from before the counter was full is stale and would return the unit at once, so
    // a spend from full starts a new interval. Below full, the running interval is kept.
    if (life >= maxNum) SetLastLifeUseDate(type, Clock::Instance().Now());
    // Spending more than is held stops at 0 without an error, so the caller has to check the
    // amount beforehand.
    SetCurrentLife(type, maxNum, life - useNum);
}

void LifeManager::RecoverCurrentLife(std::string_view type, int maxNum, int recoverNum) {
    SetCurrentLife(type, maxNum, GetCurrentLife(type, maxNum) + recoverNum);
}

void LifeManager::DebugRecoverLife(std::string_view type, int maxNum) {
    if (!Define::DEBUG_MODE()) return;
    SetCurrentLife(type, maxNum, maxNum);
    SetLastLifeUseDate(type, DateTime());
}
