/*
 * Checks the device settings that the power modes, vibration and link opening leave behind. The
 * mode setters write to the shared Device, so each call builds on the state left by the one
 * before.
 */
#include "foundation/device/battery_mode.h"
#include "foundation/device/store_review.h"
#include "foundation/device/vibration.h"
#include "foundation/settings.h"
#include "platform/url_opener.h"
#include "support/rules_fixture.h"

namespace {

using DeviceModes = RulesFixture;

TEST_F(DeviceModes, EitherModeSavesPowerButOnlySafeModeLetsTheScreenSleep) {
    const platform::Device& device = platform::Device::Instance();
    const auto state = [&] {
        return std::tuple(device.targetFrameRate, device.gyroscopeOn, device.IsScreenSleepAllowed());
    };
    BatteryMode::SetBatteryMode(BatteryMode::MODE::LOW);
    BatteryMode::SetSafeMode(false);
    EXPECT_EQ(state(), std::tuple(30, false, false));
    BatteryMode::SetSafeMode(true);
    // Choosing HIGH while safe mode is on restores the frame rate and the gyroscope, but the
    // screen may still sleep.
    BatteryMode::SetBatteryMode(BatteryMode::MODE::HIGH);
    EXPECT_EQ(state(), std::tuple(60, true, true));
    // Safe mode was already on, but setting it again brings the lower rate back.
    BatteryMode::SetSafeMode(true);
    EXPECT_EQ(state(), std::tuple(30, false, true));
}

TEST_F(DeviceModes, VibrationCanBeSwitchedOff) {
    Vibration::Exec();
    Vibration::SetMode(false);
    Vibration::Exec();
    EXPECT_EQ(platform::Device::Instance().VibrationCount(), 1);
}

TEST_F(DeviceModes, OnlyWebAddressesAreOpened) {
    platform::UrlOpener& opener = platform::UrlOpener::Instance();
    // The last address has a proper scheme and is refused all the same, for the space and the flag
    // after it.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "http://a/ --flag"}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    Settings::Instance().storePageUrl = "https://store.example/app";
    framework::Platform::GotoReview();
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://store.example/app?id=game.lanterndeep"});
}

} // namespace
