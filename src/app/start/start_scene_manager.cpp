/*
 * Shows the emblem, makes sure that there is a user id, and passes the version check and then the
 * content check before moving on to the title. Each step starts the next when it completes:
 * `Begin` leads to `ExecSceneChange`, whose callbacks end in the download or in
 * `TransitionToTitleScene`. An outdated version halts this chain, and `OnResume` then runs the
 * checks again.
 */
#include "app/start/start_scene_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/download/asset_bundle_manager.h"
#include "app/reminders/local_notification.h"
#include "app/scenes/scene_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/user_basic_data.h"
#include "foundation/settings.h"
#include "foundation/time/unix_time.h"
#include "foundation/version/version_checker.h"
#include "platform/device.h"

namespace {
constexpr Seconds openingLength = 0.4s;
constexpr Seconds closingLength = 0.25s;
constexpr Seconds leastStay = 1s;
constexpr Seconds retryPause = 1s;
constexpr float openingScale = 0.85f;
} // namespace

StartSceneManager::StartSceneManager() : Canvas({layers::stage_ui}) {
    Add(ui::Cover(emblem = ui::Image("Sprite/title/studio")).Tint(theme.backdrop));
    emblem->alpha = 0;
    emblem->scale = Vec2(openingScale);
}

void StartSceneManager::OnCreate() {
    platform::Device& device = platform::Device::Instance();
    device.AllowScreenSleep(false);
    device.gyroscopeOn = true;
}

void StartSceneManager::OnResume() {
    if (isEnableResumeCheck) ExecSceneChange();
}

Routine StartSceneManager::Begin() {
    LocalNotification::ResetAllLocalNotifications();
    const Tween opening = Tween(emblem).FadeTo(1, openingLength).With().ScaleTo(1, openingLength).Ease(Ease::OutBack);
    // Only a player who already has an id waits for the opening; for a new one the wait for the
    // server takes its place.
    if (GlobalSaveDataManager::HasUserId()) {
        co_await opening;
    } else {
        co_await GenerateUserId();
    }
    ExecSceneChange();
}

Routine StartSceneManager::GenerateUserId() {
    GeneratedUser user;
    // Nothing goes on without an id, so this repeats until the server gives one above 0. After
    // each failure the player answers the dialog, and one more second passes before the next
    // request.
    while (true) {
        user = co_await NetworkHelper(*this).GetJson<GeneratedUser>(Define::SERVER_GENERATE_USER_ID_URL());
        if (user.user_id > 0) break;
        co_await MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE).SetData(Text("UI_DIALOG_NETWORK_RETRY")).Ask();
        co_await RealTime(retryPause);
    }
    // Stored only after the loop, so a player who quits during the retries has no id yet and asks
    // for one at the next start.
    GlobalSaveDataManager::SetUserId(user.user_id);
    AnalyticsManager::InitializeFunnelEventSettings();
    UserBasicData::Instance().SetCreateData(Settings::Instance().appVersion, UnixTime::Now());
}

void StartSceneManager::ExecSceneChange() {
    // `began` is read when this lambda is made, before the version check is sent, so the time
    // spent on both checks counts towards the least stay.
    const auto afterContentGate = [this, began = Clock::Instance().Now()](AssetBundleManager::RESULT_TYPE content) {
        if (content == AssetBundleManager::RESULT_TYPE::VERSION_UP) {
            AssetBundleManager::Instance().StartDownloadAssetBundle(SceneManager::FROM_TYPE::START_SCENE);
        } else {
            TransitionToTitleScene(began);
        }
    };
    VersionChecker::Instance().CheckVersion(Guard([this, afterContentGate](VersionChecker::RESULT_TYPE version) {
        // Once set, this stays set, so each later return from the background repeats the checks.
        if (version == VersionChecker::RESULT_TYPE::VERSION_UP) isEnableResumeCheck = true;
        if (version == VersionChecker::RESULT_TYPE::NONE) {
            AssetBundleManager::Instance().CheckAssetVersion(Guard(afterContentGate));
        }
    }));
}

// With 1 s to stay and 0.3 s gone, the wait is 0.7 s. If the clock was set back by 5 s, the
// difference would be 1 - (-5) = 6 s, which is cut to 1 s.
Routine StartSceneManager::DelayFromDateToSec(DateTime fromDate, Seconds totalDelaySec) {
    // No longer than the whole stay, should the device's clock have been set back meanwhile.
    co_await std::min(totalDelaySec - (Clock::Instance().Now() - fromDate), totalDelaySec);
}

Routine StartSceneManager::TransitionToTitleScene(DateTime fromDate) {
    const Routine stay = DelayFromDateToSec(fromDate, leastStay);
    co_await stay;
    co_await Tween(emblem).FadeTo(0, closingLength);
    SceneManager::LoadScene("title");
}
