/*
 * Checks the platform services around the game, from sign-in and notifications to sharing and
 * remote configuration, without a battle running. A test launches an empty scene, calls the game's
 * wrapper or the platform singleton, lets time pass, and then looks at both the overlay on screen
 * and the state the service kept. The remote configuration test differs in calling Init before the
 * scene exists, to catch a fetch made too early.
 */
#include "app/reminders/local_notification.h"
#include "app/services/external_sdk.h"
#include "app/services/firebase_manager.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"
#include "foundation/save/global_save_data_manager.h"
#include "platform/game_services/game_services.h"
#include "platform/message_box.h"
#include "platform/notification_center.h"
#include "platform/remote_config.h"
#include "platform/share_sheet.h"
#include "support/journey.h"

namespace {

using framework::ExternalSdk::PlayGames;
using testing::ElementsAre;

class PlatformJourney : public Journey {
protected:
    // The scene's builder does nothing, so what appears on screen comes from the service under
    // test. Also used after Quit, where the game has to be opened and the scene registered anew.
    void LaunchEmptyScene() {
        Open();
        World::Instance().RegisterScene("empty", [] {});
        Launch("empty");
        Step();
    }
};
IN_BOTH_LANGUAGES(PlatformJourney);

TEST_P(PlatformJourney, SignInIsSilentUntilThePlayerSignsOut) {
    // Far enough for two of the five achievements, which the overlay's "2 / 5" confirms.
    GlobalSaveDataManager::UpdateMaxStage(149);
    LaunchEmptyScene();
    PlayGames::Init();
    PlayGames::Connect(true);
    Wait(0.1s);
    EXPECT_TRUE(PlayGames::Authenticated());
    // The callback must not run for a player who is already signed in; if it does, the test fails.
    PlayGames::SignIn([](bool) { ADD_FAILURE() << "already signed in"; });
    EXPECT_FALSE(Sees("#sign_in"));

    PlayGames::ShowAchievementsUI();
    Expect("2 / 5");
    Shot("platform_achievements");
    Tap(Text("PLATFORM_SIGN_OUT"));

    Quit();
    LaunchEmptyScene();
    PlayGames::Init();
    // The sign-out outlives the restart. Connect(false) leaves the player signed out, and
    // Connect(true) brings up the sign-in prompt.
    PlayGames::Connect(false);
    Wait(0.1s);
    EXPECT_FALSE(PlayGames::Authenticated());
    PlayGames::Connect(true);
    Expect("#sign_in");
    Shot("platform_sign_in");
    Tap("#sign_in");
    EXPECT_TRUE(PlayGames::Authenticated());
    EXPECT_TRUE(platform::GameServices::Instance().Achievements()[1].IsUnlocked());
}

TEST_P(PlatformJourney, RemindersAppearWhenDueUnlessMuted) {
    using enum NotificationChannelData::NotificationType;
    LaunchEmptyScene();
    const platform::NotificationCenter& center = platform::NotificationCenter::Instance();
    // Work is added twice but counts once, so three are scheduled: Work after 1 second, the story
    // after 600 and the login bonus after 7200. Nothing may arrive at 0.9 seconds.
    LocalNotification::AddLocalNotification({Work, 0});
    LocalNotification::AddLocalNotification({LoginBonus, 7200});
    LocalNotification::AddLocalNotification({NextStory, 600, "A new story"});
    LocalNotification::AddLocalNotification({Work, 1});
    EXPECT_EQ(center.Scheduled().size(), 3u);
    Wait(0.9s);
    EXPECT_TRUE(center.Delivered().empty());
    Expect(Text("NOTIFICATION_MATERIAL_MINING_END"));
    Shot("platform_notification");

    // An hour is past the story's 600 seconds but short of the login bonus's 7200. Muting leaves
    // nothing scheduled, so the delivered count ends at two.
    MoveClock(1h);
    LocalNotification::SetMuteMode(true);
    Expect("A new story");
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_EQ(center.Delivered().size(), 2u);
}

TEST_P(PlatformJourney, TheMessageBoxKeepsTheBackKeyFromTheGame) {
    LaunchEmptyScene();
    std::vector<bool> answers;
    const auto ask = [&] {
        platform::MessageBox::Instance().Show({Text("DIALOG_VIDEO_FAILURE"), "", "OK", Text("PLATFORM_NOT_NOW")},
                                              [&](bool ok) { answers.push_back(ok); });
    };
    ask();
    Shot("platform_message_box");
    Tap("OK");
    ask();
    // The box takes the key as its "no", and in that same step the game must not see a back press.
    Input::Instance().QueueKeyStroke(Key::Back);
    Step();
    EXPECT_FALSE(Input::Instance().WasBackPressed());
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_P(PlatformJourney, SharingKeepsThePicture) {
    LaunchEmptyScene();
    const std::string png = Bitmap(64, 113, {115, 65, 200, 255}).EncodePng();
    WriteFile(DataFolder() / "capture.png", png);
    platform::ShareSheet& sheet = platform::ShareSheet::Instance();
    sheet.Share("Stage 100!\n#Lanterndeep", DataFolder() / "capture.png");
    Expect(Text("PLATFORM_SHARE_SAVED"));
    Shot("platform_share");
    Tap(Text("PLATFORM_CLOSE"));
    // Compares the bytes, so the stored picture has to be the very file that was shared, not one
    // encoded again.
    EXPECT_EQ(ReadFile(sheet.Posts().back().picture), png);

    // Without a readable picture the text is still shared, and the sheet reports a copy instead of
    // a saved image.
    sheet.Share("No picture", DataFolder() / "missing.png");
    Expect(Text("PLATFORM_SHARE_COPIED"));
    EXPECT_FALSE(Sees(Text("PLATFORM_SHARE_SAVED")));
}

TEST_P(PlatformJourney, RemoteConfigurationIsFetchedOnceItIsAvailable) {
    platform::RemoteConfig& config = platform::RemoteConfig::Instance();
    config.published = {{"rewarded_video_target", "house"}};
    // While the service is unavailable Init must not fetch. Once it is available the first Init
    // fetches and the second adds no further request.
    config.available = false;
    framework::FirebaseManager::Instance().Init();
    LaunchEmptyScene();
    Wait(0.1s);
    EXPECT_EQ(config.fetchCount, 0);

    config.available = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        framework::FirebaseManager::Instance().Init();
        Wait(0.1s);
    }
    EXPECT_EQ(config.fetchCount, 1);
    EXPECT_EQ(config.Get("rewarded_video_target"), "house");
}

} // namespace
