#pragma once

/// How hard the game works the device. Low-battery mode is the player's setting, and drops decoration as well as
/// frames; safe mode is the battle left idle. Neither is saved here.
class BatteryMode final {
public:
    enum class MODE { HIGH, LOW };

    /// Sets the frame rate and the gyroscope without regard to safe mode.
    static void SetBatteryMode(MODE mode);
    static MODE GetCurrentBatteryMode();
    static bool IsLow() { return GetCurrentBatteryMode() == MODE::LOW; }

    /// Safe mode saves power as low-battery mode does, and also lets the screen sleep.
    static void SetSafeMode(bool safe);
    static bool IsSafeMode();

private:
    MODE mode = MODE::HIGH;
    bool safe = false;
};
