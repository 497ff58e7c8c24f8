#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/big_int.h"
#include "online/tournament/bracket.h"

/// The device's time in Unix seconds, which is how a tournament's records tell it.
std::int64_t UnixNow();

/// What the player has done in one tournament, and seen of it.
struct TournamentData {
    static constexpr int roundCount = 3;
    static constexpr int blockCount = 1 << roundCount;

    /// One round. Its magic pays for battles, starts full and comes back with time.
    struct RoundData {
        static int GetMaxMagic();
        /// In seconds.
        static int GetMagicRecoveryInterval();

        int GetCurrentPower() const;
        /// The seconds to the next point; 0 when full.
        int GetTimeToRecover() const;
        void ConsumePower(int count);
        /// A paid refill.
        void RecoverPower(int count);

        bool HasEnded(std::int64_t now) const { return _dateTo < now; }
        bool IsRewardReceivable(std::int64_t now) const {
            return _selectedBlockId != 0 && !_rewardReceived && HasEnded(now);
        }
        /// Its window in local time.
        std::string PeriodText(bool withTime) const;

        int _roundId = 0;
        /// 0 until the player has joined one.
        int _selectedBlockId = 0;
        /// As of `_lastMagicUsedTime`.
        int _magic = 0;
        std::int64_t _lastMagicUsedTime = 0;
        bool _rewardReceived = false;
        /// Both ends belong to the round; 0 until the server has told them.
        std::int64_t _dateFrom = 0;
        std::int64_t _dateTo = 0;
        int _opponentBlockId = 0;
        /// The sum of the player's battles.
        std::string score = "0";
        int _recoverCount = 0;
        RECORD_FIELDS(_roundId, _selectedBlockId, _magic, _lastMagicUsedTime, _rewardReceived, _dateFrom, _dateTo,
                      _opponentBlockId, score, _recoverCount)
    };
    /// A start and an end for each round.
    using Schedule = std::vector<std::vector<std::int64_t>>;

    void Init(int tournamentId);
    /// Null for anything but 1, 2 and 3.
    RoundData* GetRoundData(int roundId);
    const RoundData* GetRoundData(int roundId) const;
    const Bracket& GetBracket() const { return _bracket; }

    bool HasRoundSchedule() const;
    /// Anything but three windows is ignored.
    void SetRoundSchedule(const Schedule& scheduleList);
    /// 0 outside every round.
    int GetCurrentRoundId(std::int64_t now = UnixNow()) const;
    /// Stands for the time outside the rounds: before, between and after them.
    static constexpr int GetFinalRoundId() { return roundCount + 1; }
    /// The year of its schedule, under which the server keeps its scores.
    int Year() const;
    /// Dates recur: whether the tournament has opened again since this record's final.
    bool IsOutdated() const;

    void AddScore(int roundId, const BigInt& score);
    void AddBooster(int count);
    void ConsumeBooster(int count);
    /// Joins that block for the round.
    void SetRoundMagus(int roundId, int blockId);
    void SetRoundStatus(int roundId, const std::vector<RoundStatus>& list) { _bracket.SetScore(roundId, list, false); }
    void SetRoundResult(int roundId, const std::vector<RoundStatus>& list) { _bracket.SetScore(roundId, list, true); }
    /// The match of the block that the player joined in that round; one without players when there is none.
    Bracket::Match GetOwnMatch(int roundId) const;
    /// Whether that block leads, on the scores last heard.
    bool IsSuperiority(int roundId) const;

    int _tournamentId = 0;
    /// The reward of the whole tournament's ranking.
    bool _rewardReceived = false;
    RoundData _firstRoundData;
    RoundData _secondRoundData;
    RoundData _finalRoundData;
    Bracket _bracket;
    int _boosterCount = 0;
    RECORD_FIELDS(_tournamentId, _rewardReceived, _firstRoundData, _secondRoundData, _finalRoundData, _bracket,
                  _boosterCount)
};
