/*
 * While a deadline is set, `Update` works out the time left and rewrites the text only when the
 * whole second changes. At 0 it stops and runs the callback.
 */
#include "app/widgets/countdown_label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/clock.h"

std::string CountdownLabel::AsClock(int seconds) {
    // 11045 seconds give 4 minutes and 5 seconds here, and 3 hours below.
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? minutesAndSeconds : fmt::format("{}:{}", seconds / 3600, minutesAndSeconds);
}

CountdownLabel& CountdownLabel::Worded(Wording value) {
    wording = std::move(value);
    // Forgotten so that the new wording is written even within the same second.
    shownSeconds.reset();
    return *this;
}

CountdownLabel& CountdownLabel::CountTo(DateTime end, std::function<void()> onEnd) {
    deadline = end;
    ended = std::move(onEnd);
    shownSeconds.reset();
    ShowTimeLeft();
    return *this;
}

CountdownLabel& CountdownLabel::Stop() {
    deadline.reset();
    return *this;
}

void CountdownLabel::Update() {
    if (!deadline || ShowTimeLeft() > 0) return;
    // Stopping and emptying `ended` come first, so the callback may itself call `CountTo` again.
    Stop();
    if (const auto callback = std::exchange(ended, nullptr)) callback();
}

int CountdownLabel::ShowTimeLeft() {
    // Rounds up: 0.2 s still reads as 1, and 0 appears only at the deadline.
    const double left = std::ceil((*deadline - Clock::Instance().Now()).count());
    const int seconds = static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
    if (std::exchange(shownSeconds, seconds) != seconds) SetText(wording(seconds));
    return seconds;
}
