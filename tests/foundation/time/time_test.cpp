#include "engine/scene/time.h"

#include "engine/scene/world.h"
#include "foundation/time/date_util.h"
#include "foundation/time/day_of_the_week_sum.h"
#include "foundation/time/disp_time_string.h"
#include "foundation/time/instant_timer.h"
#include "foundation/time/local_timer.h"
#include "foundation/time/unix_time.h"
#include "support/rules_fixture.h"

namespace {

using TableDates = RulesFixture;
using TimeTexts = RulesFixture;
using Timers = RulesFixture;

TEST_F(TableDates, AreJapanTimeInTheCurrentYearWithoutDaylightSaving) {
    EXPECT_EQ(DateUtil::GetCurrentYearDateTime("03/01 12:00"), DateTime(2030, 3, 1, 12));
    clock.SetZone(1h, 1h);
    EXPECT_EQ(DateUtil::GetCurrentYearDateTime("03/01 12:00", 5), DateTime(2030, 3, 1, 4, 5));
    EXPECT_EQ(DateUtil::GetCurrentYearDateTime("2021/03/01 12:00"), DateTime(2021, 3, 1, 4));
    EXPECT_EQ(DateUtil::GetLastYearDateTime("03/01 12:00"), DateTime(2029, 3, 1, 12));
    EXPECT_TRUE(DateUtil::GetCurrentYearDateTime("02/30 12:00", 5).IsZero());
    EXPECT_TRUE(DateUtil::IsOpenDate("2030/06/14", clock.Now()));
    EXPECT_FALSE(DateUtil::IsOpenDate("06/14 00:00", clock.Now()));
    EXPECT_EQ(UnixTime::FromUnixTime(UnixTime::Now()), clock.Now());
    EXPECT_EQ(UnixTime::FromDateTime(DateTime(1970, 1, 1, 2, 1)), 60);
}

TEST_F(TableDates, EachTableHasItsOwnRuleForAWindow) {
    struct Row {
        std::string date_from;
        std::string date_to;
        const char* openFor; // quests, bounties, events, gachas
    };
    const Row rows[] = {
        {"06/15 11:59", "06/15 12:01", "qbeg"},
        {"06/15 12:00", "06/15 12:01", "---g"},
        {"06/15 11:59", "06/15 12:00", "----"},
        {"06/01 00:00", "01/05 00:00", "----"},
        {"07/01 00:00", "", "q-eg"},
        {"", "06/01 00:00", "q---"},
        {"", "07/01 00:00", "q-eg"},
        {"06/01 00:00", "soon", "----"},
    };
    for (const Row& row : rows) {
        const std::string open = {
            DateUtil::IsAvailableDate(row) ? 'q' : '-', DateUtil::IsAvailableBountyDate(row) ? 'b' : '-',
            DateUtil::IsAvailableEventDate(row) ? 'e' : '-', DateUtil::IsAvailableGachaDate(row) ? 'g' : '-'};
        EXPECT_EQ(open, row.openFor) << row.date_from << " to " << row.date_to;
    }
    EXPECT_TRUE(DateUtil::IsAvailableDate(rows[2], 1));
}

TEST_F(TableDates, WeekdaysCountFromMonday) {
    std::string week;
    for (int day = 0; day < 7; ++day, clock.Advance(24h)) week += DayOfTheWeekSum::IsToday(65) ? "x" : "-";
    EXPECT_EQ(week, "-xx----"); // from a Saturday on
    EXPECT_TRUE(DayOfTheWeekSum::IsToday(0));
    EXPECT_EQ(DayOfTheWeekSum::GetDayOfWeekSumString(65), "Mon,Sun");
}

TEST_F(TimeTexts, OfDurations) {
    const struct {
        double seconds;
        const char *remaining, *largest, *full, *all;
    } cases[] = {
        {90061, "1d 1h left", "1d", "1d1h1m", "1d1h1m1s"},
        {3600, "1h left", "1h", "1h", "1h"},
        {179, "2m left", "2m", "2m", "2m59s"},
        {2.5, "1m left", "2.5s", "1m", "2.5s"},
        {-5, "1m left", "-5s", "1m", ""},
    };
    for (const auto& [seconds, remaining, largest, full, all] : cases) {
        EXPECT_EQ(DispTimeString::GetRemainTimeDispStringFromLimitDate(clock.Now().AddSeconds(seconds)), remaining);
        EXPECT_EQ(DispTimeString::GetTimeDispStringFromSec(seconds), largest);
        EXPECT_EQ(DispTimeString::GetFullTimeDispStringFromSec(seconds), full);
        EXPECT_EQ(DispTimeString::GetAllFullTimeDispStringFromSec(seconds), all);
    }
    EXPECT_EQ(DispTimeString::GetTimeDispStringFromSec(0.3f), "0.3s");
}

TEST_F(TimeTexts, OfPeriodsEndTheDayBeforeMidnight) {
    EXPECT_EQ(DispTimeString::GetDateStringFromToWithHourAndMin("03/01 10:00", "04/01 00:00"), "3/1 10:00 - 3/31");
    EXPECT_EQ(DispTimeString::GetDateStringFromToWithHourAndMin("03/01 00:00", "04/01 09:05"), "3/1 - 4/1 9:05");
    EXPECT_EQ(DispTimeString::GetDateStringFromToString("03/01 10:00", "04/01 09:05"), "3/1 - 4/1");
    EXPECT_EQ(DispTimeString::GetDateStringFromToString("03/01 10:00", ""), "");
}

TEST_F(Timers, ALocalTimerLeavesOutPausesAndTheTimeInTheBackground) {
    LocalTimer& timer = LocalTimer::Create("LocalTimer");
    timer.isSuspendStop = true;
    Pass(2s);
    timer.Pause();
    Pass(10s);
    timer.Resume();
    World::Instance().Suspend();
    clock.Advance(1h);
    World::Instance().Resume();
    Pass(1s);
    EXPECT_NEAR(timer.TotalSec(), 3, 0.05);
}

TEST_F(Timers, AnInstantWaitRunsOnceOnGameTimeAndEndsWithItsScene) {
    int calls = 0;
    Time::SetScale(0.5f);
    InstantTimer::Instance().Wait(1s, [&] { ++calls; });
    Pass(1.9s);
    EXPECT_EQ(calls, 0);
    Pass(0.2s);
    EXPECT_EQ(calls, 1);
    Pass(3s);
    EXPECT_EQ(calls, 1);

    InstantTimer::Instance().Wait(1s, [&] { ++calls; });
    World::Instance().RegisterScene("next", [] {});
    World::Instance().LoadScene("next");
    Pass(3s);
    EXPECT_EQ(calls, 1);
}

} // namespace
