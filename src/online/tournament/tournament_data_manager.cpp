/*
 * Changes tournament records on behalf of the rest of the game and writes them out. A setter goes
 * through Load, which brings a record into memory on first use, changes it there, and then saves
 * the whole record. The battle under way is kept apart under its own name, and the id of the last
 * tournament entered is a separate saved number.
 */
#include "online/tournament/tournament_data_manager.h"

#include <fmt/format.h>

#include "battle/dungeon/dungeon_manager.h"
#include "foundation/save/local_data.h"
#include "online/tournament/tournament_master.h"

TournamentDataManager::TournamentDataManager()
    : _stageState(LocalData::LoadFromEs2<TournamentStageState>(STAGE_STATE_NAME)) {}

TournamentDataManager& TournamentDataManager::Instance() {
    return SaveBound<TournamentDataManager>();
}

void TournamentDataManager::Destroy() {
    SaveDependents::Instance().Drop<TournamentDataManager>();
}

// Saved records are found by this name, so another format would leave them behind.
std::string TournamentDataManager::GetSaveName(int tournamentId) {
    return fmt::format("TOURNAMENT_{}", tournamentId);
}

// On first use the record comes from the save; one that holds another id, such as the 0 of a blank
// record, is set up anew in memory. The map does not move its entries, so a returned reference
// outlasts later loads.
TournamentData& TournamentDataManager::Load(int tournamentId) {
    const auto [entry, isNew] = records.try_emplace(tournamentId);
    TournamentData& record = entry->second;
    if (isNew) {
        record = LocalData::LoadFromEs2<TournamentData>(GetSaveName(tournamentId));
        if (record._tournamentId != tournamentId) record.Init(tournamentId);
    }
    return record;
}

void TournamentDataManager::Save(int tournamentId) {
    LocalData::SaveToES2(Load(tournamentId), GetSaveName(tournamentId));
}

void TournamentDataManager::Renew(int tournamentId) {
    TournamentData fresh;
    fresh.Init(tournamentId);
    // Has to come before the assignment below, which wipes the old count.
    fresh.AddBooster(GetBoosterCount(tournamentId));
    Load(tournamentId) = std::move(fresh);
    Save(tournamentId);
}

void TournamentDataManager::SetRoundSchedule(int tournamentId, const TournamentData::Schedule& scheduleList) {
    Load(tournamentId).SetRoundSchedule(scheduleList);
    Save(tournamentId);
}

void TournamentDataManager::SetRoundMagus(int tournamentId, int roundId, int blockId) {
    Load(tournamentId).SetRoundMagus(roundId, blockId);
    Save(tournamentId);
}

void TournamentDataManager::SetRoundStatus(int tournamentId, int roundId, const std::vector<RoundStatus>& statusList) {
    Load(tournamentId).SetRoundStatus(roundId, statusList);
    Save(tournamentId);
}

void TournamentDataManager::SetRoundResult(int tournamentId, int roundId, const std::vector<RoundStatus>& statusList) {
    Load(tournamentId).SetRoundResult(roundId, statusList);
    Save(tournamentId);
}

void TournamentDataManager::AddRoundScore(int tournamentId, int roundId, const BigInt& score) {
    Load(tournamentId).AddScore(roundId, score);
    Save(tournamentId);
}

void TournamentDataManager::SetRoundRewardReceived(int tournamentId, int roundId) {
    Round(tournamentId, roundId)._rewardReceived = true;
    Save(tournamentId);
}

void TournamentDataManager::SetRewardReceived(int tournamentId) {
    Load(tournamentId)._rewardReceived = true;
    Save(tournamentId);
}

void TournamentDataManager::RecoverPower(int tournamentId, int roundId, int count) {
    Round(tournamentId, roundId).RecoverPower(count);
    Save(tournamentId);
}

// One save covers both, so the saved record does not show magic spent with the boosters still
// there.
void TournamentDataManager::ConsumePowerAndBooster(int tournamentId, int roundId, int count, int booster) {
    Round(tournamentId, roundId).ConsumePower(count);
    Load(tournamentId).ConsumeBooster(booster);
    Save(tournamentId);
}

void TournamentDataManager::AddBooster(int count) {
    const TournamentMaster* open = TournamentMasterManager::Instance().GetAvailableMaster();
    if (!open) return;
    Load(open->id).AddBooster(count);
    Save(open->id);
}

void TournamentDataManager::SetStageState(int tournamentId, int roundId, int selectBlockId, int servantAssetId,
                                          float scoreBonus) {
    // The values must stand in the order of the struct's fields.
    _stageState = {tournamentId, roundId, selectBlockId, servantAssetId, scoreBonus};
    LocalData::SaveToES2(_stageState, STAGE_STATE_NAME);
}

// Zero ids end the battle, and 1 is a factor that changes nothing. The state is saved before the
// move, so whatever that sets off finds no battle under way.
void TournamentDataManager::ResetStageStage() {
    SetStageState(0, 0, 0, 0, 1);
    DungeonManager::ExecMoveToDefaultDungeon();
}

int TournamentDataManager::GetLastEnterTournamentId() {
    return SaveWrapper::GetInt(LAST_ENTER_TOURNAMENT);
}

void TournamentDataManager::SetLastEnterTournamentId(int tournamentId) {
    SaveWrapper::SetInt(LAST_ENTER_TOURNAMENT, tournamentId);
}

// A tournament that recurs may be open again while the reward of its last edition is still owed;
// IsOutdated catches that. The id is checked before Load, which would otherwise make a record for
// 0.
bool TournamentDataManager::HasUnreceiveReward() {
    const int tournamentId = GetLastEnterTournamentId();
    const TournamentMaster* row = TournamentMasterManager::Instance().GetById(tournamentId);
    if (tournamentId == 0 || !row) return false;
    const TournamentData& record = Load(tournamentId);
    return !record._rewardReceived && (!row->IsOpen() || record.IsOutdated());
}
