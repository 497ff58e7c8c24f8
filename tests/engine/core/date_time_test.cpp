/*
 * Checks calendar dates held as ticks since year one, their text forms, and the virtual clock's
 * zone handling. Out-of-range arithmetic is expected to stop at the first or last date, while
 * parsing refuses impossible dates.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
    // 1970 begins 719,162 days after year one, at 864,000,000,000 ticks of 100 ns a day.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), Weekday::Thursday);
    const DateTime time(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(DateTime() + (time - DateTime()), time);
    EXPECT_EQ((time + 0.25s).Format("M/d H:mm:ss.fff"), "2/29 13:05:09.250");
}

TEST(DateTime, ArithmeticFollowsTheCalendarAndStopsAtItsEnds) {
    // February has no 31st, so the day drops to 29, the last one in leap year 2024.
    EXPECT_EQ(DateTime(2023, 12, 31, 8).AddMonths(2), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
    // Month 13 rolls over into the next January.
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e30), DateTime::Max());
}

TEST(DateTime, ParsesOnlyRealDatesInThePattern) {
    EXPECT_EQ(DateTime::Parse("2024/2/29 07:05.5", "yyyy/M/d HH:mm.f"), DateTime(2024, 2, 29, 7, 5) + 0.5s);
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-1-01 00:00:00",
                            "2024-01-01 00:00:00x", "0000-01-01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Clock, LocalTimeIncludesDaylightSavingButTheBaseOffsetDoesNot) {
    VirtualClock clock(DateTime(2024, 7, 1));
    clock.SetZone(9.5h, 1h);
    clock.Advance(1min);
    // 00:00 plus 9:30 for the zone, 1:00 for daylight saving and the minute advanced gives 10:31.
    EXPECT_EQ(clock.Now(), DateTime(2024, 7, 1, 10, 31));
    EXPECT_EQ(clock.BaseUtcOffset(), 9.5h);
}
