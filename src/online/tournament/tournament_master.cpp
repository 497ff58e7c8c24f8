/*
 * Finds the tournament that ended last and the one that opens next, comparing each row's dates,
 * read as Japan time in the current year, with the clock.
 */
#include "online/tournament/tournament_master.h"

#include "engine/core/clock.h"

namespace {

bool HasPassed(const std::string& date) {
    return DateUtil::GetCurrentYearDateTimeAsJst(date) <= Clock::Instance().Now();
}

} // namespace

const TournamentMaster* TournamentMasterManager::GetLastMaster() const {
    const auto ended = Where([](const TournamentMaster& row) { return HasPassed(row.date_to); });
    return ended.empty() ? nullptr : ended.back();
}

const TournamentMaster* TournamentMasterManager::GetNextMaster() const {
    // Once the year's last tournament has opened, no row matches and the first row stands for next
    // year's. An empty table has no row to point at.
    return All().empty() ? nullptr
                         : &FindOrFirst([](const TournamentMaster& row) { return !HasPassed(row.date_from); });
}
