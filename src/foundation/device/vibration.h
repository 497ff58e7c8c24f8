/*
 * Keeps one shared switch, ON until it is set, and asks the device to vibrate only if the switch
 * is ON and the device reports support.
 */
#pragma once

#include "engine/core/registry.h"
#include "platform/device.h"

/// Vibrates the device, unless the player has switched that off.
class Vibration final {
public:
    enum class MODE { ON, OFF };

    static void SetMode(bool on) { Shared<Vibration>().mode = on ? MODE::ON : MODE::OFF; }
    static MODE GetCurrentMode() { return Shared<Vibration>().mode; }

    static void Exec() {
        platform::Device& device = platform::Device::Instance();
        if (GetCurrentMode() == MODE::ON && device.supportsVibration) device.Vibrate();
    }

private:
    MODE mode = MODE::ON;
};
