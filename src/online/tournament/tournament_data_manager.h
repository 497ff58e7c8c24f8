#pragma once

#include <map>
#include <string>
#include <string_view>

#include "online/tournament/tournament_data.h"

/// The tournament battle under way, which has to last through the reloads of the battle scene.
struct TournamentStageState {
    int tournamentId = 0;
    int roundId = 0;
    int selectedBlockId = 0;
    /// The servant who stands in the enemy's place.
    int servantAssetId = 0;
    /// What the damage is multiplied by.
    float scoreBonus = 0;
    RECORD_FIELDS(tournamentId, roundId, selectedBlockId, servantAssetId, scoreBonus)
};

/// Keeps each tournament's record and the battle under way, encrypted. Every change is saved at once. A round id is
/// 1, 2 or 3, except that a status may be given for any.
class TournamentDataManager final {
public:
    static constexpr std::string_view STAGE_STATE_NAME = "TOURNAMENT_STATE";
    static constexpr std::string_view LAST_ENTER_TOURNAMENT = "TOURNAMENT_ACTIVE";

    TournamentDataManager();
    static TournamentDataManager& Instance();
    /// Makes the next `Instance` read the save again. A restore or a wipe does so by itself.
    static void Destroy();

    const TournamentData& GetTournamentData(int tournamentId) { return Load(tournamentId); }
    static std::string GetSaveName(int tournamentId);
    void Save(int tournamentId);
    /// Begins the record anew for this year's edition. Only the boosters stay.
    void Renew(int tournamentId);

    void SetRoundSchedule(int tournamentId, const TournamentData::Schedule& scheduleList);
    void SetRoundMagus(int tournamentId, int roundId, int blockId);
    void SetRoundStatus(int tournamentId, int roundId, const std::vector<RoundStatus>& statusList);
    void SetRoundResult(int tournamentId, int roundId, const std::vector<RoundStatus>& statusList);
    void AddRoundScore(int tournamentId, int roundId, const BigInt& score);
    void SetRoundRewardReceived(int tournamentId, int roundId);
    void SetRewardReceived(int tournamentId);

    int GetCurrentPower(int tournamentId, int roundId) { return Round(tournamentId, roundId).GetCurrentPower(); }
    int GetTimeToRecover(int tournamentId, int roundId) { return Round(tournamentId, roundId).GetTimeToRecover(); }
    void RecoverPower(int tournamentId, int roundId, int count);
    void ConsumePowerAndBooster(int tournamentId, int roundId, int count, int booster);
    int GetBoosterCount(int tournamentId) { return Load(tournamentId)._boosterCount; }
    /// To the tournament that is open; without one they are lost.
    void AddBooster(int count);

    const TournamentStageState& GetStageState() const { return _stageState; }
    void SetStageState(int tournamentId, int roundId, int selectBlockId, int servantAssetId, float scoreBonus);
    /// Ends the battle, and moves back to the default dungeon.
    void ResetStageStage();
    bool IsDuringTournament() const { return _stageState.tournamentId != 0 && _stageState.roundId != 0; }

    /// The tournament in which the player last fought, until its last reward is settled; else 0.
    static int GetLastEnterTournamentId();
    static void SetLastEnterTournamentId(int tournamentId);
    static void ResetLastEnterTournamentId() { SetLastEnterTournamentId(0); }
    /// Whether that tournament is over and still owes its final reward.
    bool HasUnreceiveReward();

private:
    TournamentData& Load(int tournamentId);
    TournamentData::RoundData& Round(int tournamentId, int roundId) {
        return *Load(tournamentId).GetRoundData(roundId);
    }

    std::map<int, TournamentData> records;
    TournamentStageState _stageState;
};
