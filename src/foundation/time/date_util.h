#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

/// A table row that is on offer from one date to another.
template <class Row>
concept DatedRow = requires(const Row& row) {
    std::string_view(row.date_from);
    std::string_view(row.date_to);
};

/// Reads the tables' dates and tells whether their windows are open. A date is "MM/dd HH:mm" in Japan time, in the
/// current year unless it names one; so no window without years can cross New Year. A text that cannot be read gives
/// the zero date, which is long past.
class DateUtil final {
public:
    static constexpr Seconds JST_OFFSET = 9h;

    DateUtil() = delete;

    /// A date with its year, "2030/06/15" or "2030-06-15", and optionally a time with or without seconds.
    static std::optional<DateTime> ParseFullDate(std::string_view text);

    /// As local time, daylight saving left aside, plus the minutes.
    static DateTime GetCurrentYearDateTimeAsJst(std::string_view text, int minutes = 0);
    static DateTime GetCurrentYearDateTime(std::string_view text, int minutes = 0) {
        return GetCurrentYearDateTimeAsJst(text, minutes);
    }
    /// These two take the time as it is written, with no shift of zone.
    static DateTime GetCurrentYearDateLocalTime(std::string_view text);
    static DateTime GetLastYearDateTime(std::string_view text);

    /// Open strictly between the two dates, the minutes extending the end; always open when either is empty.
    static bool IsAvailableDate(std::string_view from, std::string_view to, int minutes = 0);
    static bool IsAvailableDateOnJST(std::string_view from, std::string_view to) { return IsAvailableDate(from, to); }
    /// For quests, the shop and the trade center. Bounties, events and gachas each have a rule of their own, below.
    static bool IsAvailableDate(const DatedRow auto& row, int minutes = 0) {
        return IsAvailableDate(row.date_from, row.date_to, minutes);
    }
    /// A bounty needs both dates.
    static bool IsAvailableBountyDate(const DatedRow auto& row) {
        return !row.date_from.empty() && !row.date_to.empty() && IsAvailableDate(row);
    }
    /// An event without a start still ends.
    static bool IsAvailableEventDate(const DatedRow auto& row) {
        return row.date_to.empty() || IsNowWithin(row.date_from, row.date_to, 0, Start::Excluded);
    }
    /// Like an event, but already open at the instant it starts.
    static bool IsAvailableGachaDate(const DatedRow auto& row) {
        return row.date_to.empty() || IsNowWithin(row.date_from, row.date_to, 0, Start::Included);
    }

    /// For a set of `DayOfTheWeekSum`.
    static bool IsAvailableDayOfTheWeek(int weekdays);
    /// Whether a date with its year has passed; false when there is none.
    static bool IsOpenDate(std::string_view fullDate, DateTime now);

private:
    enum class Start { Excluded, Included };

    static bool IsNowWithin(std::string_view from, std::string_view to, int minutes, Start rule);
};
