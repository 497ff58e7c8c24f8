#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Every duration, remaining time and period that players read. Counts are truncated, and dates are local.
class DispTimeString final {
public:
    DispTimeString() = delete;

    /// Days and hours, or hours, or minutes left; never less than a minute.
    static std::string GetRemainTimeDispStringFromRemainSec(double seconds);
    static std::string GetRemainTimeDispStringFromLimitDate(DateTime limit);

    /// In the largest unit alone: "2h".
    static std::string GetTimeDispStringFromSec(double seconds);
    static std::string GetTimeDispStringFromSec(std::same_as<float> auto seconds) {
        return GetTimeDispStringFromSec(AsWritten(seconds));
    }
    /// Days, hours and minutes, without those that are 0; never less than a minute.
    static std::string GetFullTimeDispStringFromSec(double seconds);
    /// The same with seconds; empty for no time at all.
    static std::string GetAllFullTimeDispStringFromSec(double seconds);

    /// "3/1 10:00 - 3/31". A period that ends at midnight is shown as ending the day before.
    static std::string GetDateStringFromTo(DateTime from, DateTime to, bool withTime);
    /// These two take the dates of a table.
    static std::string GetDateStringFromToString(std::string_view from, std::string_view to);
    static std::string GetDateStringFromToWithHourAndMin(std::string_view from, std::string_view to);
    /// "1/5 9:05".
    static std::string GetDateTimeFullString(DateTime time);

private:
    /// Widening alone would show 0.3 seconds as 0.300000011920929.
    static double AsWritten(float seconds);
};
