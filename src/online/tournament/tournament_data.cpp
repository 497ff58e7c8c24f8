/*
 * Keeps the rules of one tournament record: when its rounds run, how magic comes back, and how
 * scores, boosters and block choices change. No timer ticks magic up; it is worked out on demand
 * from a stored amount and the time at which that amount was true. The schedule starts as zeros
 * and has to be set before the round and year lookups mean anything.
 */
#include "online/tournament/tournament_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/master/const_master.h"
#include "foundation/time/disp_time_string.h"
#include "online/tournament/tournament_master.h"

namespace {

using RoundData = TournamentData::RoundData;

// A zero or negative constant gives way to the fallback; the recovery interval is a divisor, so it
// must not be 0.
int PositiveConstant(std::string_view key, int fallback) {
    const int value = ConstMasterManager::Instance().GetInt(key);
    return value > 0 ? value : fallback;
}

DateTime LocalTime(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds) + Clock::Instance().UtcOffset();
}

bool IsWindow(const std::vector<std::int64_t>& pair) {
    return pair.size() == 2 && 0 < pair[0] && pair[0] <= pair[1] && pair[1] < DateTime::Max().UnixSeconds();
}

} // namespace

std::int64_t UnixNow() {
    return Clock::Instance().UtcNow().UnixSeconds();
}

int RoundData::GetMaxMagic() {
    return PositiveConstant("TOURNAMENT_LIFE_MAX", 5);
}

int RoundData::GetMagicRecoveryInterval() {
    return PositiveConstant("TOURNAMENT_LIFE_INTERVAL", 600);
}

// Adds one point to the stored magic for each full interval gone. With 1 stored, an interval of
// 600 and 1300 seconds gone, that is 1 + 2 = 3. A new record holds 0 magic at time 0, so the
// decades since 1970 fill it.
int RoundData::GetCurrentPower() const {
    const std::int64_t elapsed = std::max<std::int64_t>(UnixNow() - _lastMagicUsedTime, 0);
    return static_cast<int>(std::min<std::int64_t>(_magic + elapsed / GetMagicRecoveryInterval(), GetMaxMagic()));
}

int RoundData::GetTimeToRecover() const {
    if (GetCurrentPower() == GetMaxMagic()) return 0;
    const int interval = GetMagicRecoveryInterval();
    return interval - static_cast<int>((UnixNow() - _lastMagicUsedTime) % interval);
}

// Part of a point already earned is kept: 250 seconds into an interval of 600, GetTimeToRecover
// gives 350, and the new start lies 600 - 350 = 250 seconds back. From full magic the wait starts
// now. GetTimeToRecover reads both fields, so it must run before they change.
void RoundData::ConsumePower(int count) {
    const int power = GetCurrentPower();
    const bool keepsProgress = power >= count && power < GetMaxMagic();
    _lastMagicUsedTime = UnixNow() - (keepsProgress ? GetMagicRecoveryInterval() - GetTimeToRecover() : 0);
    _magic = std::max(power - count, 0);
}

// The time stays as it is, so points earned since then still add to the refill.
void RoundData::RecoverPower(int count) {
    _magic = std::min(_magic + count, GetMaxMagic());
    ++_recoverCount;
}

std::string RoundData::PeriodText(bool withTime) const {
    return DispTimeString::GetDateStringFromTo(LocalTime(_dateFrom), LocalTime(_dateTo), withTime);
}

void TournamentData::Init(int tournamentId) {
    _tournamentId = tournamentId;
    for (int id = 1; id <= roundCount; ++id) GetRoundData(id)->_roundId = id;
    _bracket.Setup(roundCount);
}

RoundData* TournamentData::GetRoundData(int roundId) {
    return const_cast<RoundData*>(std::as_const(*this).GetRoundData(roundId));
}

const RoundData* TournamentData::GetRoundData(int roundId) const {
    const RoundData* const rounds[] = {&_firstRoundData, &_secondRoundData, &_finalRoundData};
    return roundId >= 1 && roundId <= roundCount ? rounds[roundId - 1] : nullptr;
}

bool TournamentData::HasRoundSchedule() const {
    for (int id = 1; id <= roundCount; ++id) {
        if (GetRoundData(id)->_dateFrom == 0 || GetRoundData(id)->_dateTo == 0) return false;
    }
    return true;
}

// All or nothing: every window is checked before the first is written, so a bad list leaves the
// old schedule whole.
void TournamentData::SetRoundSchedule(const Schedule& scheduleList) {
    if (std::ssize(scheduleList) != roundCount || !std::ranges::all_of(scheduleList, IsWindow)) return;
    int id = 0;
    for (const std::vector<std::int64_t>& window : scheduleList) {
        RoundData& round = *GetRoundData(++id);
        round._dateFrom = window[0];
        round._dateTo = window[1];
    }
}

// Both ends are inclusive, so where two windows share a second the earlier round wins.
int TournamentData::GetCurrentRoundId(std::int64_t now) const {
    for (int id = 1; id <= roundCount; ++id) {
        if (GetRoundData(id)->_dateFrom <= now && !GetRoundData(id)->HasEnded(now)) return id;
    }
    return 0;
}

// 20:00 UTC on 31 December is already the next year in Japan.
int TournamentData::Year() const {
    return (DateTime::FromUnixSeconds(_firstRoundData._dateFrom) + DateUtil::JST_OFFSET).Year();
}

// Last year's final lies before this year's opening. Once the new schedule is stored, its final
// comes after the opening and the answer turns false.
bool TournamentData::IsOutdated() const {
    const TournamentMaster* row = TournamentMasterManager::Instance().GetById(_tournamentId);
    if (!row || !HasRoundSchedule()) return false;
    const DateTime opening = DateUtil::GetCurrentYearDateTimeAsJst(row->date_from);
    return LocalTime(_finalRoundData._dateTo) < opening && opening < Clock::Instance().Now();
}

void TournamentData::AddScore(int roundId, const BigInt& score) {
    if (RoundData* round = GetRoundData(roundId)) {
        round->score = (score + BigInt::Parse(round->score).value_or(0)).ToString();
    }
}

// The sum is taken as a double, since two ints could overflow before they are saturated.
void TournamentData::AddBooster(int count) {
    _boosterCount = SaturateToInt(static_cast<double>(_boosterCount) + count);
}

void TournamentData::ConsumeBooster(int count) {
    _boosterCount = std::max(_boosterCount - count, 0);
}

void TournamentData::SetRoundMagus(int roundId, int blockId) {
    RoundData& round = *GetRoundData(roundId);
    // Must be set first: GetOwnMatch looks the match up by this block.
    round._selectedBlockId = blockId;
    round._opponentBlockId = GetOwnMatch(roundId).GetOpponent(blockId);
}

Bracket::Match TournamentData::GetOwnMatch(int roundId) const {
    const Bracket::Match* match = _bracket.GetMatchContainsPlayer(roundId, GetRoundData(roundId)->_selectedBlockId);
    return match ? *match : Bracket::Match{.roundId = roundId};
}

bool TournamentData::IsSuperiority(int roundId) const {
    return GetOwnMatch(roundId).GetWinner() == GetRoundData(roundId)->_selectedBlockId;
}
