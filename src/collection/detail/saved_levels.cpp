#include "collection/detail/saved_levels.h"

#include <algorithm>

#include "foundation/save/save_wrapper.h"

std::string SavedLevels::LvKey(int id) const {
    return std::string(kind) + "_LV_SAVE_KEY_" + std::to_string(id);
}

std::string SavedLevels::BonusKey(int id) const {
    return std::string(kind) + "_LVUP_BONUS_ADD_SUCCESS_PER_SAVE_KEY" + std::to_string(id);
}

std::string SavedLevels::CountKey() const {
    return std::string(kind) + "_LV_UP_COUNT_SAVE_KEY";
}

int SavedLevels::Get(int id) const {
    return SaveWrapper::GetInt(LvKey(id));
}

void SavedLevels::Set(int id, int lv) const {
    SaveWrapper::SetInt(LvKey(id), lv);
}

void SavedLevels::Raise(int id, int upNum) const {
    // Counted first, or a count worked out from the levels would hold this gain twice.
    AddLvUpCount(upNum);
    Set(id, Get(id) + upNum);
    ResetBonus(id);
}

int SavedLevels::GetBonus(int id) const {
    return SaveWrapper::GetInt(BonusKey(id));
}

void SavedLevels::AddBonus(int id, int boughtPer) const {
    SaveWrapper::AttachInt(BonusKey(id), boughtPer + bonusPerFailure);
}

void SavedLevels::ResetBonus(int id) const {
    SaveWrapper::DeleteIntKey(BonusKey(id));
}

int SavedLevels::GetLvUpCount() const {
    if (SaveWrapper::HasKey(CountKey())) return SaveWrapper::GetInt(CountKey());
    int count = 0;
    for (const int id : ownedIds()) count += std::max(0, Get(id) - 1);
    SaveWrapper::SetInt(CountKey(), count);
    return count;
}

void SavedLevels::AddLvUpCount(int addCount) const {
    SaveWrapper::SetInt(CountKey(), GetLvUpCount() + addCount);
}
