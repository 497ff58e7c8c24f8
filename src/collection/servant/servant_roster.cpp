/*
 * Reads and changes what is saved of each servant, and combines it with the master tables into
 * `UserServantData` records. Levels and the level-up bonus go through `levels`, while duplicates
 * and limit breaks have save keys of their own. A level of 0 means not owned, so granting a
 * servant is just setting level 1, and the owned ids are found by checking each table row.
 * `ExecLvUp` pays through `UseLvUpCost` before it raises the level, and both rest on `IsCanLvUp`.
 * A record is a snapshot: after a change, `GetUserServant` must be called again to see it.
 */
#include "collection/servant/servant_roster.h"

#include <algorithm>

#include "battle/status/effect_master.h"
#include "collection/book/dictionary_manager.h"
#include "collection/custom_skill/custom_skills.h"
#include "collection/detail/saved_levels.h"
#include "collection/servant/servant_growth_master.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"

namespace {

// Takes the function `GetOwnedServantIds` rather than a list, so the ids are worked out when it is
// called. That function reads levels through this same object.
constexpr SavedLevels levels{{.lv = "SERVANT_LV_SAVE_KEY_",
                              .lvUpBonusAddSuccessPer = "SERVANT_LVUP_BONUS_ADD_SUCCESS_PER_SAVE_KEY",
                              .lvUpCount = "SERVANT_LV_UP_COUNT_SAVE_KEY"},
                             ServantRoster::GetOwnedServantIds};
constexpr std::string_view duplicationKey = "SERVANT_DUPLICATION_SAVE_KEY_";
constexpr std::string_view limitBreakKey = "SERVANT_LIMIT_BREAK_COUNT_SAVE_KEY_";

// Each servant has its own entry: the prefix followed by the id, so servant 12 ends in "_12".
std::string Key(std::string_view prefix, int servantId) {
    return std::string(prefix) + std::to_string(servantId);
}

const std::vector<ServantMaster>& AllServants() {
    return ServantMasterManager::Instance().GetAll();
}

// The price stands in the row of the level being left: going from 7 to 8 is paid by the row for
// level 7.
int StepCost(const UserServantData& servant) {
    return ServantBaseMasterManager::Instance().Get(servant.masterData->base_id, servant.lv).resource_table_id;
}

} // namespace

int ServantRoster::GetServantLv(int servantId) {
    return levels.Get(servantId);
}

void ServantRoster::SetServantLv(int servantId, int newLv) {
    levels.Set(servantId, newLv);
}

int ServantRoster::GetServantDuplicationCount(int servantId) {
    return SaveWrapper::GetInt(Key(duplicationKey, servantId));
}

void ServantRoster::SetServantDuplicationCount(int servantId, int duplicationCount) {
    SaveWrapper::SetInt(Key(duplicationKey, servantId), duplicationCount);
}

int ServantRoster::GetServantLimitBreakCount(int servantId) {
    return SaveWrapper::GetInt(Key(limitBreakKey, servantId));
}

int ServantRoster::GetLvUpBonusAddSuccessPer(int servantId) {
    return levels.GetBonus(servantId);
}

void ServantRoster::AddLvUpBonusAddSuccessPer(int servantId, int extraValue) {
    levels.AddBonus(servantId, extraValue);
}

void ServantRoster::ResetLvUpBonusAddSuccessPer(int servantId) {
    levels.ResetBonus(servantId);
}

UserServantData ServantRoster::GetUserServantDataFromLv(int servantId, int lv, int limitBreakCount,
                                                        int duplicationCount) {
    const ServantMaster& row = ServantMasterManager::Instance().Get(servantId);
    UserServantData servant;
    // Points at the table's row instead of copying it. An unknown id gets the first row, so
    // `servant_id` there can differ from the id asked for.
    servant.masterData = &row;
    servant.lv = lv;
    servant.attack = GetServantAttack(row, lv, duplicationCount);
    servant.limitBreakCount = limitBreakCount;
    servant.duplicationCount = duplicationCount;
    servant.maxLv = GetServantMaxLv(row, limitBreakCount);
    // An `effect_id` of 0 means that the servant has no effects of its own.
    if (row.effect_id != 0)
        servant.effectDataList = EffectMasterManager::Instance().GetEffectDataList(row.effect_id, lv);
    // Appended after the servant's own effects, so the one list holds both kinds, all taken at the
    // same level.
    std::ranges::copy(custom_skills::EffectsOf(row, lv), std::back_inserter(servant.effectDataList));
    return servant;
}

UserServantData ServantRoster::GetUserServantData(int servantId, int duplicationCount) {
    return GetUserServantDataFromLv(servantId, GetServantLv(servantId), GetServantLimitBreakCount(servantId),
                                    duplicationCount);
}

UserServantData ServantRoster::GetUserServant(int servantId) {
    return GetUserServantData(servantId, GetServantDuplicationCount(servantId));
}

// With a base of 50, 10 levels per limit break and 3 limit breaks, the highest level is 50 + 3 *
// 10 = 80.
int ServantRoster::GetServantMaxLv(const ServantMaster& master, int limitBreakCount) {
    return master.max_lv_base + limitBreakCount * master.max_lv_coef;
}

// Multiplies three factors: a table attack of 200 with a coefficient of 1.5 gives 300, and a
// duplication bonus of 1.2 makes it 360.
float ServantRoster::GetServantAttack(const ServantMaster& master, int lv, int duplicationCount) {
    const float base = ServantBaseMasterManager::Instance().Get(master.base_id, lv).attack * master.attack_coef;
    return ServantDuplicationMasterManager::Instance().GetAttackBonus(master.duplication_id, duplicationCount) * base;
}

void ServantRoster::GrantServant(int servantId) {
    if (IsHaveServant(servantId)) {
        AddServantAndReturnDuplicateRewardNum(servantId);
    } else {
        AddServant(servantId);
    }
}

void ServantRoster::AddServant(int servantId) {
    // Keeps the level of an owned servant, which would otherwise fall back to 1.
    if (IsHaveServant(servantId)) return;
    SetServantLv(servantId, 1);
    DictionaryManager::ReserveUpdateButtonMarkState();
}

int ServantRoster::AddServantAndReturnDuplicateRewardNum(int servantId, int addCount, bool isDryRun) {
    const ServantMaster& row = ServantMasterManager::Instance().Get(servantId);
    const int held = GetServantDuplicationCount(servantId);
    int reward = row.duplicate_reward;
    // Tests the count as it stands before this copy. With 4 held, the first copy of a batch tests
    // 4 and the third tests 6, so a dry run can price each copy without saving the earlier ones.
    if (ServantDuplicationMasterManager::Instance().IsDuplicationCountMax(row.duplication_id, held + addCount - 1)) {
        const int percent = ConstMasterManager::Instance().GetInt("SERVANT_DUPLICATION_LIMIT_GODBALL", 0);
        // Past the limit only a percentage is paid: 200 at 50 percent gives 100. The result is an
        // int, held within its range.
        reward = SaturateToInt(static_cast<float>(reward) * 0.01f * static_cast<float>(percent));
    }
    if (!isDryRun) {
        GameMoney::Add(reward, GameMoney::TYPE::GOD_BALL);
        SetServantDuplicationCount(servantId, held + addCount);
    }
    return reward;
}

std::vector<int> ServantRoster::GetOwnedServantIds() {
    std::vector<int> ids;
    for (const ServantMaster& row : AllServants()) {
        if (IsHaveServant(row.servant_id)) ids.push_back(row.servant_id);
    }
    return ids;
}

int ServantRoster::GetServantHaveNum() {
    // The open list holds pointers to rows, and the projection takes the id from each for
    // `IsHaveServant`.
    return static_cast<int>(std::ranges::count_if(ServantMasterManager::Instance().GetDictionaryOpenList(),
                                                  IsHaveServant, &ServantMaster::servant_id));
}

int ServantRoster::GetServantLvUpCount() {
    return levels.GetLvUpCount();
}

void ServantRoster::AddServantLvUpCount(int addCount) {
    levels.AddLvUpCount(addCount);
}

bool ServantRoster::IsCanLvUp(const UserServantData& servant) {
    // The level is compared first, so no price is looked up for a servant at its highest level.
    return servant.lv < servant.maxLv && ResourceTableMasterManager::Instance().IsHaveResource(StepCost(servant));
}

bool ServantRoster::UseLvUpCost(int servantId, int /*upNum*/) {
    // Reads the servant afresh from the save, so the check does not depend on a record that the
    // caller may have kept for a while.
    const UserServantData servant = GetUserServant(servantId);
    if (!IsCanLvUp(servant)) return false;
    ResourceTableMasterManager::Instance().ExecUseResource(StepCost(servant));
    return true;
}

bool ServantRoster::ExecLvUp(int servantId, int upNum) {
    // Payment comes first: when it is refused, neither the level nor the log changes.
    if (!UseLvUpCost(servantId, upNum)) return false;
    levels.Raise(servantId, upNum);
    LogManager::AddLog(LogManager::SERVANT_LVUP, upNum);
    return true;
}

void ServantRoster::DebugAddAllServant() {
    if (!Define::DEBUG_MODE()) return;
    for (const ServantMaster& row : AllServants()) AddServant(row.servant_id);
}

void ServantRoster::DebugAllServantLevelMax() {
    if (!Define::DEBUG_MODE()) return;
    for (const int id : GetOwnedServantIds()) SetServantLv(id, ServantMasterManager::Instance().Get(id).max_lv_base);
}

void ServantRoster::DebugRemoveAllServant() {
    if (!Define::DEBUG_MODE()) return;
    // Level 0 is what makes a servant not owned. The duplicate and limit break counts are not
    // touched here, and the list of ids is complete before the first level changes.
    for (const int id : GetOwnedServantIds()) SetServantLv(id, 0);
}

void ServantRoster::DebugAddServant(int servantId) {
    if (!Define::DEBUG_MODE()) return;
    const UserServantData servant = GetUserServant(servantId);
    // One level per call: 0 becomes 1, which grants the servant, and then it climbs until its
    // highest level.
    if (servant.lv == 0 || servant.lv < servant.maxLv) SetServantLv(servantId, servant.lv + 1);
}

void ServantRoster::DebugAddLvUpCount(int addCount) {
    if (Define::DEBUG_MODE()) AddServantLvUpCount(addCount);
}

void ServantRoster::DebugModifyServantDuplicationCount(int modifiedValue) {
    for (const ServantMaster& row : AllServants()) {
        const int count = GetServantDuplicationCount(row.servant_id) + modifiedValue;
        // A count that would fall below 0 is left as it was: with -2, a count of 1 stays 1, and a
        // count of 3 becomes 1. Servants that are not owned are changed too.
        if (count >= 0) SetServantDuplicationCount(row.servant_id, count);
    }
}
