#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/singleton_component.h"

struct BountyMaster;
struct UserRankingData;

/// The side of a bounty event that is played with others: the player's team, its leaderboard and its board, the rewards
/// of its score, and the result when the event is over.
class BountyTeam final : public SingletonComponent<BountyTeam> {
public:
    static constexpr const char* RANKING_AND_BBS_TYPE = "BOUNTY";
    static constexpr const char* TEAM_SCORE_RANKING_TYPE = "BOUNTY_TEAM";

    /// Each team of each event has a leaderboard and a board of its own.
    static int GetRankingAndBbsTypeId(const BountyMaster& event);
    static std::string GetDateText(const BountyMaster& event);

    /// At once for a player who has a team. Otherwise it joins one and says so first; 0 when that failed.
    static void ExecGetTeamNo(const BountyMaster& event, std::function<void(int teamNo)> callback);
    /// Posts the player's total, and then has the team's added up.
    static void PostScore(const BountyMaster& event);
    static void FetchTeamScore(const BountyMaster& event, std::function<void(int score)> callback);
    static void CheckAndGetTeamScoreReward(const BountyMaster& event, int teamScore, bool clearAfterReceived);

    static void OnRankingButtonClick(const BountyMaster& event);
    static void OnBbsButtonClick(const BountyMaster& event);
    /// These two are about the event that ended last.
    static void OnRankingBeforeButtonClick();
    static void OnBbsBeforeButtonClick();
    static void OnRankingRewardButtonClick(const BountyMaster& event);
    static void OnTeamScoreRewardButtonClick(const BountyMaster& event);

    /// Settles the event that was entered last, if it is over: the rank and its reward, then the team's score.
    void CheckRankingReward();
    /// From the request of a result until it has been accepted.
    bool IsCheckingRankingReward() const { return isCheckingRankingReward; }

private:
    void OnResultFetched(const BountyMaster& event, const std::optional<UserRankingData>& own);
    void ShowResult(const BountyMaster& event, int rank, int teamScore);

    bool isCheckingRankingReward = false;
};
