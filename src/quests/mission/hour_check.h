#pragma once

#include <utility>

#include "engine/core/clock.h"

/// Lets a counter that hears of every tap look at the calendar only when the clock's hour has changed.
class HourCheck final {
public:
    bool HasTurned() {
        const int hour = Clock::Instance().Now().Hour();
        return std::exchange(lastHour, hour) != hour;
    }

private:
    int lastHour = 0;
};
