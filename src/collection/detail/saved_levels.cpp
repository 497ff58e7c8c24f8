/*
 * Reads and writes levels, failure bonuses and the level-up count under keys that end in the id,
 * except for the count, which has one key per kind. A won roll goes through `Raise` and a lost one
 * through `AddBonus`, whose gains pile up until a win: losing with 10 bought and then with none
 * leaves 15 + 5 = 20.
 */
#include "collection/detail/saved_levels.h"

#include <algorithm>

#include "foundation/save/save_wrapper.h"

std::string SavedLevels::LvKey(int id) const {
    return std::string(keys.lv) + std::to_string(id);
}

std::string SavedLevels::BonusKey(int id) const {
    return std::string(keys.lvUpBonusAddSuccessPer) + std::to_string(id);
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
    if (SaveWrapper::HasKey(keys.lvUpCount)) return SaveWrapper::GetInt(keys.lvUpCount);
    int count = 0;
    // The first level comes with owning the item, so level 3 counts as 2 and level 0 as none.
    for (const int id : ownedIds()) count += std::max(0, Get(id) - 1);
    SaveWrapper::SetInt(keys.lvUpCount, count);
    return count;
}

void SavedLevels::AddLvUpCount(int addCount) const {
    SaveWrapper::SetInt(keys.lvUpCount, GetLvUpCount() + addCount);
}
