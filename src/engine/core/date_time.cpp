#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "engine/core/number_text.h"

namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
constexpr int monthsPerYear = 12;
constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t ticksPerDay = secondsPerDay * DateTime::ticksPerSecond;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t dayCount = (chrono::sys_days(chrono::year(lastYear + 1) / 1 / 1) - firstDay).count();
constexpr std::int64_t lastTick = dayCount * ticksPerDay - 1;
constexpr std::int64_t secondsBeforeUnixEpoch = -firstDay.time_since_epoch().count() * secondsPerDay;

/// The letters of a pattern, in the order of `Fields`.
constexpr std::string_view fieldLetters = "yMdHmsf";
constexpr char fractionLetter = 'f';
constexpr std::size_t fractionDigits = 7;
using Fields = std::array<int, fieldLetters.size()>;

chrono::sys_days DayOf(DateTime time) {
    return firstDay + chrono::days(time.Ticks() / ticksPerDay);
}

chrono::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

Fields FieldsOf(DateTime time) {
    const int fraction = static_cast<int>(time.Ticks() % DateTime::ticksPerSecond);
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), fraction};
}

DateTime FromWholeSeconds(std::int64_t seconds) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(seconds, 0, dayCount * secondsPerDay) *
                               DateTime::ticksPerSecond);
}

/// Takes the run of equal characters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// Takes the digits that a run of field letters asks for off the front of a text.
std::optional<int> TakeField(std::string_view& text, std::string_view run) {
    const bool isFraction = run.front() == fractionLetter;
    const std::size_t longest = run.size() == 1 && !isFraction ? 2 : run.size();
    std::string digits(text.substr(0, std::min(longest, text.find_first_not_of("0123456789"))));
    if (digits.size() < run.size()) return std::nullopt;
    text.remove_prefix(digits.size());
    if (isFraction) digits.resize(fractionDigits, '0');
    return ParseInt(digits);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t monthIndex = std::clamp<std::int64_t>(std::int64_t{year} * monthsPerYear + month - 1, 0,
                                                             std::int64_t{lastYear + 1} * monthsPerYear);
    const chrono::sys_days firstOfMonth = (chrono::year(0) / 1 + chrono::months(monthIndex)) / 1;
    const chrono::seconds sinceFirstDay = firstOfMonth - firstDay + chrono::days(day) - chrono::days(1) +
                                          chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    *this = FromWholeSeconds(sinceFirstDay.count());
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromWholeSeconds(std::min(seconds, dayCount * secondsPerDay) + secondsBeforeUnixEpoch);
}

DateTime DateTime::Max() {
    return FromTicks(lastTick);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    Fields fields = FieldsOf(DateTime());
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const std::size_t field = fieldLetters.find(run.front()); field != std::string_view::npos) {
            const std::optional<int> number = TakeField(text, run);
            if (!number) return std::nullopt;
            fields[field] = *number;
        } else if (text.starts_with(run)) {
            text.remove_prefix(run.size());
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second, fraction] = fields;
    const DateTime time = FromTicks(DateTime(year, month, day, hour, minute, second).ticks + fraction);
    // A field out of range has carried over, and so reads back differently.
    if (!text.empty() || FieldsOf(time) != fields) return std::nullopt;
    return time;
}

std::int64_t DateTime::UnixSeconds() const {
    return ticks / ticksPerSecond - secondsBeforeUnixEpoch;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(ticks / ticksPerSecond / 3600 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks / ticksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(ticks / ticksPerSecond % 60);
}

Weekday DateTime::DayOfWeek() const {
    return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromTicks(ticks - ticks % ticksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    constexpr int wholeRange = lastYear * monthsPerYear;
    const int month = Month() + std::clamp(months, -wholeRange, wholeRange);
    const DateTime lastOfMonth(Year(), month + 1, 0);
    return FromTicks(std::min(DateTime(Year(), month, Day()), lastOfMonth).ticks + ticks % ticksPerDay);
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t field = fieldLetters.find(run.front());
        if (field == std::string_view::npos) {
            text += run;
        } else if (run.front() == fractionLetter) {
            text += PaddedText(fields[field], fractionDigits).substr(0, run.size());
        } else {
            text += PaddedText(fields[field], static_cast<int>(run.size()));
        }
    }
    return text;
}

DateTime DateTime::operator+(Seconds span) const {
    // Whole seconds are scaled as integers: a double cannot hold the ticks of a long span exactly.
    constexpr double wholeRange = dayCount * secondsPerDay;
    double whole = 0;
    const double fraction = std::modf(std::clamp(span.count(), -wholeRange, wholeRange), &whole);
    return FromTicks(ticks + SaturateToInt64(whole) * ticksPerSecond + RoundToInt(fraction * ticksPerSecond));
}

Seconds DateTime::operator-(DateTime earlier) const {
    const std::int64_t span = ticks - earlier.ticks;
    return Seconds(span / ticksPerSecond) + Seconds(span % ticksPerSecond) / ticksPerSecond;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.Format("yyyy-MM-dd HH:mm:ss.fffffff");
}
