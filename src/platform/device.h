#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace platform {

/// The phone's hardware, as a desktop stands in for it: one that is held upright, is online, and vibrates unfelt.
/// Tests read what the game asked of it and set what it reports.
class Device final {
public:
    static Device& Instance();

    /// The main loop paces itself by this.
    int targetFrameRate = 60;
    bool gyroscopeOn = false;
    /// Where down is, in g; x grows as the device tilts to the right.
    Vec2 gravity{0, -1};
    bool networkReachable = true;
    bool supportsVibration = true;

    /// Whether the screen may sleep as the system's settings say.
    void AllowScreenSleep(bool allow);
    bool IsScreenSleepAllowed() const { return screenSleepAllowed; }

    void Vibrate() { ++vibrations; }
    int VibrationCount() const { return vibrations; }

    /// The display's, or a desktop monitor's without one.
    float DotsPerInch() const;

    std::string Model() const { return "Desktop"; }
    std::string OperatingSystem() const;

private:
    bool screenSleepAllowed = true;
    int vibrations = 0;
};

} // namespace platform
