/*
 * Moves a big integer towards its target by elapsed time; each Advance adds one frame.
 */
#include "foundation/numbers/number_count.h"

#include "engine/scene/time.h"
#include "foundation/device/battery_mode.h"

void NumberCount::Start(BigInt start, BigInt target, Seconds length) {
    from = std::move(start);
    to = std::move(target);
    duration = length;
    // Starting with the time used up makes the next Advance return the target.
    timer = BatteryMode::IsLow() ? duration : 0s;
    isEnd = false;
}

BigInt NumberCount::Advance() {
    constexpr int steps = 100;
    timer += Seconds(Time::Delta());
    isEnd = timer >= duration;
    // Multiplies before dividing, so short distances still move: halfway from 0 to 10 is 10 * 50 /
    // 100 = 5.
    return isEnd ? to : from + (to - from) * static_cast<int>(timer / duration * steps) / steps;
}
