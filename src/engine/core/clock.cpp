/*
 * Reads the system's time and zone, and picks the clock that the program uses. A clock found in
 * the registry wins; otherwise a system clock is created and provided there. Zone offsets come
 * from the C library's local time fields, taken now or some days ahead.
 */
#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/registry.h"

namespace {

std::tm LocalFieldsIn(std::chrono::days fromNow) {
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + fromNow);
    std::tm fields{};
    // Fills the caller's own struct, where localtime would share one between threads.
    localtime_r(&time, &fields);
    return fields;
}

} // namespace

Clock& Clock::Instance() {
    Registry& registry = Registry::Current();
    Clock* provided = registry.Find<Clock>();
    return provided ? *provided : registry.Provide<Clock>(std::make_shared<SystemClock>());
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // DateTime does not count from the Unix epoch, so the ticks of that epoch are added.
    return DateTime::FromTicks(DateTime::FromUnixSeconds(0).Ticks() + sinceEpoch.count());
}

Seconds SystemClock::UtcOffset() const {
    return Seconds(LocalFieldsIn(std::chrono::days(0)).tm_gmtoff);
}

Seconds SystemClock::BaseUtcOffset() const {
    // Daylight saving is not an hour everywhere, so look for the next season without it.
    constexpr std::chrono::days season(90);
    // Looks at today and at 90, 180 and 270 days ahead. An unknown daylight saving state counts as
    // none.
    for (int seasons = 0; seasons < 4; ++seasons) {
        const std::tm fields = LocalFieldsIn(seasons * season);
        if (fields.tm_isdst <= 0) return Seconds(fields.tm_gmtoff);
    }
    // Every probe had daylight saving, so the present offset has to do.
    return UtcOffset();
}

void VirtualClock::SetZone(Seconds newBaseOffset, Seconds newDaylightSaving) {
    baseOffset = newBaseOffset;
    daylightSaving = newDaylightSaving;
}
