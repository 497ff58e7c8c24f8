#pragma once

#include <functional>
#include <string>

#include "app/panels/panel_manager.h"
#include "online/tournament/tournament_data.h"

class Label;
class TournamentView;
struct ServerRankingData;
struct TournamentMaster;

/// Runs the team tournament (docs/tournament.md). Whenever its panel opens or the game comes back to the foreground, it
/// settles the rewards that are due and brings the bracket up to date with the server. It also leads into a battle and
/// out of it again.
class TournamentManager final : public PanelManager<TournamentManager, TournamentView> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* STAGE_STATE_FLAG_NAME = "TOURNAMENT_MENU";
    static constexpr const char* RANKING_AND_BBS_TYPE = "TOURNAMENT";

    TournamentManager();

    /// Names a leaderboard or a message board: that of a block in a round, or with zeros the whole tournament's.
    static int GetTypeId(int tournamentId, int roundId = 0, int blockId = 0) {
        return tournamentId * 100 + roundId * 10 + blockId;
    }
    static std::string GetRoundText(int roundId);
    static std::string GetTeamText(int servantId);

    void ShowMenuPanel() override;
    bool Hide() override;
    void UpdateButtonMarkState();

    // What the panel's buttons do.

    void ShowBlockSelectDialog(int blockId);
    void OnEnterButtonClick();
    void OnRoundStatusOpen();
    void OnRoundRankingOpen();
    void OnRankingOpen();
    void OnRankingRewardOpen();
    void OnRoundRankingRewardOpen();
    void OnBBSOpen();
    static void OnGuideOpen();

    /// Scores the battle, shows the results and goes back to the default dungeon.
    static void OnBattleFinished();
    /// In crystals, after that many refills in a round.
    static int CalculateRecoveryCost(int count);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnResume() override;

    /// Of the tournament on show.
    const TournamentMaster& Master() const;
    const TournamentData& Data() const;

    void CheckSchedule();
    void ShowCurrentRound();
    void UpdateView();
    /// For the answer to a request: it does nothing once the panel has closed or moved on.
    Callback WhileOnShow(Callback callback);
    static void ShowRanking(std::string title, std::string duration, int typeId);

    // Requests. An unusable answer brings up the retry dialog in place of the callback.

    /// The address with the type id of that leaderboard or board added.
    static std::string BuildUrlQuery(std::string baseUrl, int tournamentId, int roundId = 0, int blockId = 0);

    void GetTournamentSchedule(int tournamentId, Callback callback);
    void GetTournamentStatus(int tournamentId, int roundId, bool isFixed, Callback callback);
    /// Fixes, one after another, the rounds that have ended from `roundId` up to but not including the target.
    void GetRoundResult(int tournamentId, int roundId, int targetRoundId, Callback callback);
    void OnUnusableAnswer();

    // tournament_battle.cpp

    void ShowLackOfPowerDialog(const TournamentData::RoundData& roundData);
    void OfferRecovery(int price);
    bool CheckEnterStage(int magic, int booster) const;
    void StartEnterStage(int magic, int booster);

    // tournament_rewards.cpp

    /// Begins to settle the next reward that is due; false when there is none.
    bool CheckReward();
    void ReceiveRoundReward(const TournamentMaster& master, int roundId);
    void PayRoundReward(const TournamentMaster& master, int roundId, int rank);
    void ShowRoundResult(const TournamentMaster& master, int playerId, const Bracket::Match& match, int winRewardId,
                         int rank, int rankingRewardId);
    void ShowRoundRankingResult(int rank, int rankingRewardId, int roundId);
    void FinishProcessRoundReward();
    void ReceiveTournamentReward(const TournamentMaster& master);
    void PayTournamentReward(const TournamentMaster& master, int rank);
    void FinishProcessTournamentReward();
    /// Hands the player's rank on that leaderboard to `pay`. When nothing is owed it calls `settle` instead, and then
    /// `finish` unless the account is flagged.
    void AskRank(int tournamentId, int typeId, std::function<void(int rank)> pay, Callback settle, Callback finish);

    Handle<Label> _notificationText;
    /// Both are 0 while the panel is closed.
    int _currentTournamentId = 0;
    int _currentRoundId = 0;
    bool _processingReward = false;
};
