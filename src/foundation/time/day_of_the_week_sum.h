#pragma once

#include <string>

/// Sets of weekdays as the tables write them: the sum of Monday 1, Tuesday 2, and so on to Sunday 64.
class DayOfTheWeekSum final {
public:
    DayOfTheWeekSum() = delete;

    /// The set 0 stands for every day.
    static bool IsToday(int weekdays);
    /// The days' names from Monday on, with commas between.
    static std::string GetDayOfWeekSumString(int weekdays);
};
