#pragma once

#include "engine/core/clock.h"

/// Converts between the server's timestamps, whole seconds since 1970 in UTC, and local time.
class UnixTime final {
public:
    UnixTime() = delete;

    static std::int64_t Now() { return Clock::Instance().UtcNow().UnixSeconds(); }
    static std::int64_t FromDateTime(DateTime local) { return (local - Clock::Instance().UtcOffset()).UnixSeconds(); }
    static DateTime FromUnixTime(std::int64_t seconds) {
        return DateTime::FromUnixSeconds(seconds) + Clock::Instance().UtcOffset();
    }
};
