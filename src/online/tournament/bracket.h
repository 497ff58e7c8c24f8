#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record.h"

/// A team's score in a round, as the server tells it.
struct RoundStatus {
    int team_id = 0;
    std::string score;
    RECORD_FIELDS(team_id, score)
};

namespace framework {

/// A single-elimination bracket. Its players, rounds and the matches of a round all count from 1.
struct Bracket {
    static constexpr int undecided = 0;
    static constexpr int nobody = -1;

    struct Match {
        /// On the scores so far, a tie going to `player1`; `nobody` while a player is undecided.
        int GetWinner() const;
        int GetOpponent(int playerId) const { return playerId == player1 ? player2 : player1; }
        std::int64_t GetScore(int playerId) const;
        /// With thousands separators.
        std::string GetScoreString(int playerId) const;
        bool IsValid() const { return player1 != undecided && player2 != undecided; }

        int matchId = 0;
        int roundId = 0;
        /// Where the winner goes in the next round; -1 for the final.
        int nextMatchId = 0;
        int player1 = undecided;
        int player2 = undecided;
        std::int64_t score1 = 0;
        std::int64_t score2 = 0;
        bool isFixed = false;
        RECORD_FIELDS(matchId, roundId, nextMatchId, player1, player2, score1, score2, isFixed)
    };

    void Setup(int roundCount);
    /// Gives the round's open matches their scores. Fixing them also moves the winners on.
    void SetScore(int roundId, const std::vector<RoundStatus>& scores, bool isFixed);

    std::vector<Match> GetMatches(int roundId) const;
    /// These two give null when there is no such match.
    const Match* GetMatch(int roundId, int matchId) const;
    const Match* GetMatchContainsPlayer(int roundId, int playerId) const;
    std::vector<int> GetPlayersInRound(int roundId) const;
    bool IsRoundFixed(int roundId) const;

    /// The latest round whose players are known.
    int GetLatestRoundId() const;
    /// `undecided` until the final is fixed.
    int GetChampion() const;

    std::vector<Match> _matches;
    int _roundCount = 0;
    RECORD_FIELDS(_matches, _roundCount)
};

} // namespace framework

using framework::Bracket;
