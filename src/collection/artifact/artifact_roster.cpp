/*
 * Keeps which artifacts the player owns and at what level, and joins that with the master tables
 * into `UserArtifactData`. A first copy is saved at level 1, while a duplicate pays a reward and
 * leaves the level alone. Levelling spends the cost of the present step and then raises the saved
 * level. It does not register effects again, so the caller has to refresh the deck afterwards.
 */
#include "collection/artifact/artifact_roster.h"

#include <algorithm>

#include "battle/status/effect_master.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/book/dictionary_manager.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"

namespace {

const ArtifactMaster& RowOf(int artifactId) {
    // An unknown id gets the first row of the table, so a result here does not prove that the
    // artifact exists.
    return ArtifactMasterManager::Instance().Get(artifactId);
}

} // namespace

const ArtifactCostTableMaster& UserArtifactData::NextStep() const {
    // Steps are filed under the level they start from: at level 3 this is the row for going from 3
    // to 4.
    return ArtifactCostTableMasterManager::Instance().Get(masterData->cost_table_id, lv);
}

bool UserArtifactData::IsCanLvUp() const {
    // The level is tested first, so at the highest one no cost is looked up.
    return lv < masterData->max_lv &&
           ResourceTableMasterManager::Instance().IsHaveResource(NextStep().resource_table_id);
}

std::vector<int> ArtifactRoster::GetOwnedArtifactIds() {
    std::vector<int> ids;
    for (const ArtifactMaster& row : ArtifactMasterManager::Instance().GetAll()) {
        if (IsHaveArtifact(row.artifact_id)) ids.push_back(row.artifact_id);
    }
    return ids;
}

bool ArtifactRoster::IsMaxLv(int artifactId) {
    return GetArtifactLv(artifactId) >= RowOf(artifactId).max_lv;
}

UserArtifactData ArtifactRoster::GetUserArtifactDataFromLv(int artifactId, int lv) {
    const ArtifactMaster& row = RowOf(artifactId);
    const EffectMasterManager& effects = EffectMasterManager::Instance();
    UserArtifactData artifact{&row, lv, effects.GetEffectDataList(row.effect_id, lv), {}};
    // A passive id of 0 means there is none. The list then stays empty, which is what callers test
    // for.
    if (row.passive_effect_id != 0)
        artifact.passiveEffectDataList = effects.GetEffectDataList(row.passive_effect_id, lv);
    return artifact;
}

UserArtifactData ArtifactRoster::GetUserArtifactData(int artifactId, bool isDefaultStatus) {
    return GetUserArtifactDataFromLv(artifactId, isDefaultStatus ? 1 : GetArtifactLv(artifactId));
}

std::vector<UserArtifactData> ArtifactRoster::GetAllUserArtifactDataList() {
    std::vector<UserArtifactData> owned;
    for (const int id : GetOwnedArtifactIds()) owned.push_back(GetUserArtifactData(id));
    // Stable, so artifacts with the same `sort_id` keep the order of the master table.
    std::ranges::stable_sort(owned, {}, [](const UserArtifactData& artifact) { return artifact.masterData->sort_id; });
    return owned;
}

void ArtifactRoster::GrantArtifact(int artifactId) {
    if (IsHaveArtifact(artifactId)) {
        AddArtifactAndReturnDuplicateRewardNum(artifactId);
    } else {
        AddArtifact(artifactId);
    }
}

void ArtifactRoster::AddArtifact(int artifactId) {
    // Without this, a second copy would set a raised level back to 1.
    if (IsHaveArtifact(artifactId)) return;
    SetArtifactLv(artifactId, 1);
    DictionaryManager::ReserveUpdateButtonMarkState();
    ArtifactManager* manager = ArtifactManager::Existing();
    // The level is saved by now, so the manager finds the new artifact among the owned ones.
    // Without a manager there is nothing to update: one that starts later reads the save itself.
    // An artifact in storage gives passive effects alone, so one without them needs no
    // registration.
    if (manager && !GetUserArtifactData(artifactId).passiveEffectDataList.empty()) manager->UpdateEquipArtifact();
}

int ArtifactRoster::AddArtifactAndReturnDuplicateRewardNum(int artifactId, bool isDryRun) {
    const int godBalls = RowOf(artifactId).duplicate_reward;
    // Nothing here checks that the artifact is owned, so the caller must know that it is a
    // duplicate. A dry run returns the same number without paying it.
    if (!isDryRun) GameMoney::Add(godBalls, GameMoney::TYPE::GOD_BALL);
    return godBalls;
}

bool ArtifactRoster::UseLvUpCost(int artifactId) {
    const auto& bundles = ResourceTableMasterManager::Instance();
    // Priced from the saved level, so it must run before the level is raised. A failed try also
    // pays through here, and so costs the same as a success.
    const int cost = GetUserArtifactData(artifactId).NextStep().resource_table_id;
    const bool isAffordable = bundles.IsHaveResource(cost);
    if (isAffordable) bundles.ExecUseResource(cost);
    return isAffordable;
}

bool ArtifactRoster::ExecLvUp(int artifactId, int upNum) {
    // The order matters: at the highest level the call ends before anything is spent. The payment
    // covers the step from the present level, whatever `upNum` is.
    if (IsMaxLv(artifactId) || !UseLvUpCost(artifactId)) return false;
    levels.Raise(artifactId, upNum);
    LogManager::AddLog(LogManager::ARTIFACT_LVUP, upNum);
    return true;
}

void ArtifactRoster::DebugAddAllArtifact() {
    if (!Define::DEBUG_MODE()) return;
    for (const ArtifactMaster& row : ArtifactMasterManager::Instance().GetAll()) AddArtifact(row.artifact_id);
}

void ArtifactRoster::DebugRemoveAllArtifact() {
    if (!Define::DEBUG_MODE()) return;
    // Level 0 stands for not owned. The ids are gathered before the loop starts, so changing
    // levels does not disturb it.
    for (const int id : GetOwnedArtifactIds()) SetArtifactLv(id, 0);
}

void ArtifactRoster::DebugAllArtifactLevelMax() {
    if (!Define::DEBUG_MODE()) return;
    for (const int id : GetOwnedArtifactIds()) SetArtifactLv(id, RowOf(id).max_lv);
}

void ArtifactRoster::DebugAddArtifact(int artifactId) {
    // An artifact at level 0 goes to 1 and so becomes owned, without the book's mark or the
    // effects being updated as in `AddArtifact`.
    if (Define::DEBUG_MODE()) SetArtifactLv(artifactId, GetArtifactLv(artifactId) + 1);
}

void ArtifactRoster::DebugAddLvUpCount(int addCount) {
    if (Define::DEBUG_MODE()) AddArtifactLvUpCount(addCount);
}
