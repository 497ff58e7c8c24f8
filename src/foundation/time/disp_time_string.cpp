/*
 * Builds the texts for durations, remaining times and periods. Durations are split with the Unit
 * table, either into one unit or by taking units off one after another, and the words come from
 * the text table. Periods from a table are first read by DateUtil and then formatted by
 * GetDateStringFromTo.
 */
#include "foundation/time/disp_time_string.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/master/text.h"
#include "foundation/time/date_util.h"

namespace {

struct Unit {
    double seconds;
    const char* textKey;

    std::int64_t CountIn(double span) const { return SaturateToInt64(span / seconds); }
    /// The whole units in a span, which is left with the rest.
    std::int64_t TakeFrom(double& span) const {
        // The count is taken before the span shrinks: 7384 seconds in hours gives 2 and leaves
        // 184.
        const std::int64_t count = CountIn(span);
        span -= static_cast<double>(count) * seconds;
        return count;
    }
};

constexpr Unit day{86400, "UI_TIME_DAY"};
constexpr Unit hour{3600, "UI_TIME_HOUR"};
constexpr Unit minute{60, "UI_TIME_MINUTES"};
// Largest first, as the loops below depend on it: the first unit that fits must be the biggest
// one.
constexpr std::array units = {day, hour, minute};

/// Leaves the seconds that make no whole minute.
std::string TakeDaysHoursAndMinutes(double& seconds) {
    std::string text;
    // 93784 seconds give 1 day, 2 hours and 3 minutes, and leave 4 in the caller's variable. A
    // unit that does not fit adds no text.
    for (const Unit& unit : units) {
        if (seconds >= unit.seconds) text += Text(unit.textKey, unit.TakeFrom(seconds));
    }
    return text;
}

std::string DateText(DateTime time, bool withTime) {
    return time.Format(withTime ? "M/d H:mm" : "M/d");
}

bool IsMidnight(DateTime time) {
    // Seconds are not looked at, so 0:00:30 counts as midnight too.
    return time.Hour() == 0 && time.Minute() == 0;
}

std::string TablePeriodText(std::string_view from, std::string_view to, bool withTime) {
    if (from.empty() || to.empty()) return {};
    return DispTimeString::GetDateStringFromTo(DateUtil::GetCurrentYearDateTime(from),
                                               DateUtil::GetCurrentYearDateTime(to), withTime);
}

} // namespace

std::string DispTimeString::GetRemainTimeDispStringFromRemainSec(double seconds) {
    if (seconds >= day.seconds) {
        // This needs a statement of its own: it takes the days out of the seconds, and the order
        // in which arguments are evaluated is not fixed.
        const std::int64_t days = day.TakeFrom(seconds);
        return Text("UI_REMAIN_TIME_DAY_HOUR", days, hour.CountIn(seconds));
    }
    if (seconds >= hour.seconds) return Text("UI_REMAIN_TIME_HOUR", hour.CountIn(seconds));
    // The lower bound also covers a limit that has passed, whose negative seconds would otherwise
    // show as zero or fewer minutes.
    return Text("UI_REMAIN_TIME_MINUTES", std::max<std::int64_t>(minute.CountIn(seconds), 1));
}

std::string DispTimeString::GetRemainTimeDispStringFromLimitDate(DateTime limit) {
    return GetRemainTimeDispStringFromRemainSec((limit - Clock::Instance().Now()).count());
}

std::string DispTimeString::GetTimeDispStringFromSec(double seconds) {
    for (const Unit& unit : units) {
        if (seconds >= unit.seconds) return Text(unit.textKey, unit.CountIn(seconds));
    }
    return Text("UI_TIME_SECONDS", seconds);
}

std::string DispTimeString::GetFullTimeDispStringFromSec(double seconds) {
    const std::string text = TakeDaysHoursAndMinutes(seconds);
    return text.empty() ? Text(minute.textKey, 1) : text;
}

std::string DispTimeString::GetAllFullTimeDispStringFromSec(double seconds) {
    // This must run before the next line, which tests and shows what is left: 90.5 seconds become
    // 1 minute and 30.5 seconds.
    const std::string text = TakeDaysHoursAndMinutes(seconds);
    return seconds > 0 ? text + Text("UI_TIME_SECONDS", seconds) : text;
}

std::string DispTimeString::GetDateStringFromTo(DateTime from, DateTime to, bool withTime) {
    // A start at midnight is written without its time. An end at 4/1 0:00 becomes "3/31", also
    // without a time, even when times are asked for.
    return DateText(from, withTime && !IsMidnight(from)) + " - " +
           (IsMidnight(to) ? DateText(to.AddDays(-1), false) : DateText(to, withTime));
}

std::string DispTimeString::GetDateStringFromToString(std::string_view from, std::string_view to) {
    return TablePeriodText(from, to, false);
}

std::string DispTimeString::GetDateStringFromToWithHourAndMin(std::string_view from, std::string_view to) {
    return TablePeriodText(from, to, true);
}

std::string DispTimeString::GetDateTimeFullString(DateTime time) {
    return DateText(time, true);
}

double DispTimeString::AsWritten(float seconds) {
    // The way through text gives the double nearest to the short decimal form, so 0.3f becomes
    // 0.3.
    return ParseDouble(FloatText(seconds)).value_or(0);
}
