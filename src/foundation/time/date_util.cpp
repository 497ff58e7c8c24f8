/*
 * Turns the tables' date texts into DateTime values and compares them with the clock. The window
 * checks go through IsNowWithin, which reads both ends with GetCurrentYearDateTime: parse, add the
 * current year if none is written, then shift from Japan time to local time.
 */
#include "foundation/time/date_util.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "foundation/time/day_of_the_week_sum.h"

namespace {

// Puts the year in front, so "06/15 10:00" in 2030 is parsed as "2030/06/15 10:00". An empty text
// leaves "2030/", which fits no pattern and gives the zero date.
DateTime ReadInYear(std::string_view text, int year) {
    return DateUtil::ParseFullDate(fmt::format("{}/{}", year, text)).value_or(DateTime());
}

} // namespace

std::optional<DateTime> DateUtil::ParseFullDate(std::string_view text) {
    // Brings the spellings to one form: "2030-06-15T10:00" becomes "2030/06/15 10:00".
    const std::string plain = text::Replace(text::Replace(text::Trim(text), "-", "/"), "T", " ");
    for (const char* pattern : {"yyyy/M/d H:m", "yyyy/M/d H:m:s", "yyyy/M/d"}) {
        if (const std::optional<DateTime> date = DateTime::Parse(plain, pattern)) return date;
    }
    return std::nullopt;
}

DateTime DateUtil::GetCurrentYearDateTimeAsJst(std::string_view text, int minutes) {
    const DateTime inJapan = GetCurrentYearDateLocalTime(text);
    // The zero date must stay zero, without shift or minutes, so that it still marks a failed
    // read.
    if (inJapan.IsZero()) return inJapan;
    // On a device at UTC+1 the shift is 1 - 9 = -8 hours, so 12:00 in Japan becomes 04:00.
    return (inJapan + (Clock::Instance().BaseUtcOffset() - JST_OFFSET)).AddMinutes(minutes);
}

DateTime DateUtil::GetCurrentYearDateLocalTime(std::string_view text) {
    const std::optional<DateTime> withYear = ParseFullDate(text);
    return withYear ? *withYear : ReadInYear(text, Clock::Instance().Now().Year());
}

DateTime DateUtil::GetLastYearDateTime(std::string_view text) {
    return ReadInYear(text, Clock::Instance().Now().Year() - 1);
}

bool DateUtil::IsAvailableDate(std::string_view from, std::string_view to, int minutes) {
    return from.empty() || to.empty() || IsNowWithin(from, to, minutes, Start::Excluded);
}

bool DateUtil::IsAvailableDayOfTheWeek(int weekdays) {
    return DayOfTheWeekSum::IsToday(weekdays);
}

bool DateUtil::IsOpenDate(std::string_view fullDate, DateTime now) {
    const std::optional<DateTime> date = ParseFullDate(fullDate);
    return date && now > *date;
}

bool DateUtil::IsNowWithin(std::string_view from, std::string_view to, int minutes, Start rule) {
    const DateTime now = Clock::Instance().Now();
    const DateTime start = GetCurrentYearDateTime(from);
    // The rule matters just at the instant of the start; the end is excluded under both.
    const bool started = rule == Start::Included ? start <= now : start < now;
    return started && now < GetCurrentYearDateTime(to, minutes);
}
