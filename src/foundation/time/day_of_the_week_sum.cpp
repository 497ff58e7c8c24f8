/*
 * Tests and names sets of weekdays held as bits, where bit 0 is Monday and bit 6 is Sunday. Both
 * methods read the bits through Holds.
 */
#include "foundation/time/day_of_the_week_sum.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "foundation/master/text.h"

namespace {

// The order must follow the bits, as the index of a key is also the number of its bit.
constexpr std::array nameKeys = {"DEFINE_DOW_MONDAY",   "DEFINE_DOW_TUESDAY", "DEFINE_DOW_WEDNESDAY",
                                 "DEFINE_DOW_THURSDAY", "DEFINE_DOW_FRIDAY",  "DEFINE_DOW_SATURDAY",
                                 "DEFINE_DOW_SUNDAY"};
constexpr int daysInWeek = nameKeys.size();

bool Holds(int weekdays, int daysAfterMonday) {
    return (weekdays & (1 << daysAfterMonday)) != 0;
}

} // namespace

bool DayOfTheWeekSum::IsToday(int weekdays) {
    const int daysAfterSunday = static_cast<int>(Clock::Instance().Now().DayOfWeek());
    // The clock counts from Sunday, the bits from Monday: Sunday 0 becomes (0 + 7 - 1) % 7 = 6,
    // and Monday 1 becomes 0. Adding the 7 keeps the left side from going negative, where % would
    // give -1.
    return weekdays == 0 || Holds(weekdays, (daysAfterSunday + daysInWeek - 1) % daysInWeek);
}

std::string DayOfTheWeekSum::GetDayOfWeekSumString(int weekdays) {
    std::vector<std::string> names;
    for (int day = 0; day < daysInWeek; ++day) {
        if (Holds(weekdays, day)) names.push_back(Text(nameKeys[day]));
    }
    return text::Join(names, ",");
}
