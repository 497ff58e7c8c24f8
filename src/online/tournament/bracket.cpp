/*
 * Holds every match of the bracket in one flat list, searched by round and match number. `Setup`
 * builds all rounds but fills in only the first round's players; `SetScore` then enters scores
 * and, when a round is fixed, writes its winners into the next. Rounds have to be fixed in order,
 * because a match fixed while its places are open takes no later scores.
 */
#include "online/tournament/bracket.h"

#include <algorithm>

#include "engine/core/number_text.h"

namespace {

std::int64_t ScoreOf(const std::vector<RoundStatus>& scores, int playerId) {
    const auto found = std::ranges::find(scores, playerId, &RoundStatus::team_id);
    return found == scores.end() ? 0 : ParseInt64(found->score).value_or(0);
}

} // namespace

int Bracket::Match::GetWinner() const {
    if (!IsValid()) return nobody;
    // `nobody` in one place gives the other player a walkover, whatever the scores.
    if (player1 == nobody) return player2;
    return player2 != nobody && score2 > score1 ? player2 : player1;
}

std::int64_t Bracket::Match::GetScore(int playerId) const {
    return playerId == player1 ? score1 : playerId == player2 ? score2 : 0;
}

std::string Bracket::Match::GetScoreString(int playerId) const {
    return ThousandsText(GetScore(playerId));
}

void Bracket::Setup(int roundCount) {
    _roundCount = roundCount;
    _matches.clear();
    for (int round = 1; round <= roundCount; ++round) {
        // Three rounds have 4, 2 and 1 matches. Players 5 and 6 meet in match 3; the winners of
        // matches 3 and 4 both go to match 2, as 4 / 2 and 5 / 2 are both 2.
        for (int id = 1; id <= 1 << (roundCount - round); ++id) {
            _matches.push_back({.matchId = id,
                                .roundId = round,
                                .nextMatchId = round == roundCount ? -1 : (id + 1) / 2,
                                .player1 = round == 1 ? 2 * id - 1 : undecided,
                                .player2 = round == 1 ? 2 * id : undecided});
        }
    }
}

void Bracket::SetScore(int roundId, const std::vector<RoundStatus>& scores, bool isFixed) {
    for (Match& match : _matches) {
        if (match.roundId != roundId || match.isFixed) continue;
        match.score1 = ScoreOf(scores, match.player1);
        match.score2 = ScoreOf(scores, match.player2);
        match.isFixed = isFixed;
    }
    if (!isFixed) return;
    // The winner of an odd match takes the first place, that of an even match the second. Fixing a
    // round again is harmless, since its scores no longer change and the same winners are written.
    for (const Match& played : GetMatches(roundId)) {
        for (Match& next : _matches) {
            if (next.roundId != roundId + 1 || next.matchId != played.nextMatchId) continue;
            (played.matchId % 2 == 1 ? next.player1 : next.player2) = played.GetWinner();
        }
    }
}

std::vector<Bracket::Match> Bracket::GetMatches(int roundId) const {
    std::vector<Match> matches = _matches;
    std::erase_if(matches, [=](const Match& match) { return match.roundId != roundId; });
    return matches;
}

// The pointer leads into `_matches`, so it must not be kept across another `Setup`.
const Bracket::Match* Bracket::GetMatch(int roundId, int matchId) const {
    for (const Match& match : _matches) {
        if (match.roundId == roundId && match.matchId == matchId) return &match;
    }
    return nullptr;
}

const Bracket::Match* Bracket::GetMatchContainsPlayer(int roundId, int playerId) const {
    for (const Match& match : _matches) {
        if (match.roundId == roundId && (match.player1 == playerId || match.player2 == playerId)) return &match;
    }
    return nullptr;
}

std::vector<int> Bracket::GetPlayersInRound(int roundId) const {
    std::vector<int> players;
    for (const Match& match : GetMatches(roundId)) {
        for (const int player : {match.player1, match.player2}) {
            if (player > 0) players.push_back(player);
        }
    }
    return players;
}

bool Bracket::IsRoundFixed(int roundId) const {
    // A round without matches counts as fixed, which is why `GetLatestRoundId` needs its own stop
    // at `_roundCount`.
    return std::ranges::all_of(GetMatches(roundId), &Match::isFixed);
}

int Bracket::GetLatestRoundId() const {
    int round = 1;
    while (round < _roundCount && IsRoundFixed(round)) ++round;
    return round;
}

int Bracket::GetChampion() const {
    const Match* last = GetMatch(_roundCount, 1);
    // A final that was fixed without players has the winner `nobody`, -1, which is raised to
    // `undecided`, 0.
    return last && last->isFixed ? std::max(last->GetWinner(), undecided) : undecided;
}
