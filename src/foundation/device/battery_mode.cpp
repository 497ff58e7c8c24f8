/*
 * Applies the power setting to the device through one helper, reading the mode and the idle flag
 * from a single shared BatteryMode. The mode is stored before IsLow() is called, because IsLow()
 * reads it back.
 */
#include "foundation/device/battery_mode.h"

#include "engine/core/registry.h"
#include "platform/device.h"

namespace {

constexpr int fullFrameRate = 60;
constexpr int savingFrameRate = 30;

void SavePower(bool save) {
    platform::Device& device = platform::Device::Instance();
    device.targetFrameRate = save ? savingFrameRate : fullFrameRate;
    device.gyroscopeOn = !save;
}

} // namespace

void BatteryMode::SetBatteryMode(MODE mode) {
    Shared<BatteryMode>().mode = mode;
    SavePower(IsLow());
}

BatteryMode::MODE BatteryMode::GetCurrentBatteryMode() {
    return Shared<BatteryMode>().mode;
}

void BatteryMode::SetSafeMode(bool safe) {
    Shared<BatteryMode>().safe = safe;
    // Leaving safe mode in LOW still gives 30 frames a second, because the low-battery setting
    // holds on its own.
    SavePower(safe || IsLow());
    platform::Device::Instance().AllowScreenSleep(safe);
}

bool BatteryMode::IsSafeMode() {
    return Shared<BatteryMode>().safe;
}
