#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/ui/label.h"

/// The time left until a moment of the device's clock, kept up to date.
class CountdownLabel final : public Chainable<CountdownLabel, Label> {
public:
    using Wording = std::function<std::string(int secondsLeft)>;

    explicit CountdownLabel(const TextStyle& style = theme.small) : Chainable("", style) {}

    /// "04:05", or "3:04:05" from an hour on: the wording unless another is given.
    static std::string AsClock(int seconds);

    CountdownLabel& Worded(Wording value);
    /// `end` is in local time. The callback runs once, in a frame in which the label shows 0.
    CountdownLabel& CountTo(DateTime end, std::function<void()> onEnd = {});
    /// Leaves the text to `SetText` again.
    CountdownLabel& Stop();

private:
    void Update() override;
    /// Returns the seconds left.
    int ShowTimeLeft();

    std::optional<DateTime> deadline;
    std::optional<int> shownSeconds;
    Wording wording = AsClock;
    std::function<void()> ended;
};

namespace ui {

inline CountdownLabel& Countdown(const TextStyle& style = theme.small) {
    return Make<CountdownLabel>(style);
}

} // namespace ui
