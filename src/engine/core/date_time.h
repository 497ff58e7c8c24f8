#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/seconds.h"

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999, counted in ticks of 100 ns. It carries no zone: whoever holds one
/// knows whether it is local or UTC. The default is the zero date, 0001-01-01 00:00, which stands for "never".
/// Arithmetic stops at the two ends of the range.
///
/// Patterns are made of `yyyy`, `MM`, `dd`, `HH`, `mm`, `ss` and one to seven `f` (fractions of a second). A single
/// letter (`M/d`) is the field without padding; any other character stands for itself.
class DateTime final {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::string_view standardPattern = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    /// A field past its range carries over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime Max();
    /// Nothing unless the whole text follows the pattern and names a real date. Fields left out are the zero date's.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = standardPattern);

    std::int64_t Ticks() const { return ticks; }
    std::int64_t UnixSeconds() const;
    bool IsZero() const { return ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const;
    Seconds TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + Seconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + minutes * Seconds(1min); }
    DateTime AddHours(double hours) const { return *this + hours * Seconds(1h); }
    DateTime AddDays(double days) const { return *this + days * Seconds(24h); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    std::string Format(std::string_view pattern = standardPattern) const;

    DateTime operator+(Seconds span) const;
    DateTime operator-(Seconds span) const { return *this + -span; }
    DateTime& operator+=(Seconds span) { return *this = *this + span; }
    DateTime& operator-=(Seconds span) { return *this = *this - span; }
    Seconds operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, DateTime time);

private:
    std::int64_t ticks = 0;
};
