/*
 * Runs the ad manager in a bare scene and checks what its callers are told and whether the game
 * stops and goes on around an ad. LaunchWithAds opens the scene and starts music; AskForVideo asks
 * for a video and passes the offered type to ShowVideo, and each answer lands in outcomes in the
 * order it came. What the network has in stock is set through AdNetwork, before the launch when
 * the first load is to fail.
 */
#include "app/ads/ad_manager.h"
#include "app/audio/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "support/journey.h"

namespace {

using platform::AdFormat;
using platform::AdNetwork;
using testing::ElementsAre;

class AdsJourney : public Journey {
protected:
    // The scene must be registered before Launch names it. The music gives GameRuns something to
    // look at: without it a running game would look like a stopped one.
    void LaunchWithAds() {
        World::Instance().RegisterScene("ads", [] { AdManager::Instance(); });
        Launch("ads");
        AudioManager::Instance().PlayBgm("title");
        Wait(0.2s);
    }

    /// As every caller does it: asks first, then shows.
    void AskForVideo() {
        // A refusal ends the matter here; ShowVideo is reached only with the type that the manager
        // offers.
        AdManager::Instance().IsVideoAdReady([this](bool ready, AdType type) {
            if (!ready) return outcomes.push_back("not ready");
            ShowVideo(type);
        });
    }

    // Kept apart from the question, so that a test can show a video without having asked.
    void ShowVideo(AdType type) {
        AdManager::Instance().ShowVideoAd(type, [this](bool paid) { outcomes.push_back(paid ? "paid" : "unpaid"); });
    }

    // Both halves matter, since an ad has to give back the sound as well as the clock.
    static bool GameRuns() { return Audio::Instance().Music(0).IsPlaying() && Time::Scale() == 1; }
    bool SeesBanner() const { return Sees(Text("PLATFORM_AD_BANNER")); }

    std::vector<std::string> outcomes;
};
IN_BOTH_LANGUAGES(AdsJourney);

TEST_P(AdsJourney, AVideoPaysOnlyWhenWatchedToItsEnd) {
    LaunchWithAds();
    AskForVideo();
    Shot("ad_loading");
    Back();
    Step();
    EXPECT_FALSE(Sees(Text("UI_DIALOG_APPLICATION_QUIT"))) << "the key is dead while a video is awaited";
    Expect(Text("PLATFORM_AD_GIVE_UP"));
    // Taken once the video is on screen; the game's clock must not move at all from here, hence
    // the exact comparison.
    const Seconds frozen = Time::Game();
    Shot("ad_video", 2s);
    EXPECT_EQ(Time::Game(), frozen);
    EXPECT_FALSE(Audio::Instance().Music(0).IsPlaying());
    Back();
    Wait(0.1s);
    EXPECT_TRUE(GameRuns());

    // Hidden now, so the banner seen at the end must have been put back after the second video.
    AdManager::Instance().HideBanner();
    AskForVideo();
    Wait(6s);
    Expect(Text("PLATFORM_AD_WATCHED"));
    Shot("ad_watched");
    Tap("#close_ad");
    Wait(0.1s);
    EXPECT_THAT(outcomes, ElementsAre("unpaid", "paid"));
    EXPECT_TRUE(GameRuns());
    EXPECT_TRUE(SeesBanner());
}

TEST_P(AdsJourney, TheCallerHearsWhenThereIsNoVideo) {
    AdNetwork::Instance().outOfStock = {AdFormat::RewardedVideo};
    LaunchWithAds();
    // Shown without asking while nothing is in stock: the caller still hears "unpaid" a frame
    // later, and the game is not left frozen.
    ShowVideo(AdType::AdMob);
    Step();
    EXPECT_THAT(outcomes, ElementsAre("unpaid"));
    EXPECT_TRUE(GameRuns());

    AskForVideo();
    // After 19.9 seconds the question is still open, with only the earlier "unpaid" noted; the
    // dialog follows when the manager gives up.
    Wait(19.9s);
    EXPECT_EQ(outcomes.size(), 1u);
    Expect(Text("DIALOG_VIDEO_NOT_READY"));
    EXPECT_EQ(platform::Analytics::Instance().events.back(),
              (platform::Analytics::Event{"rewarded_ad_out_of_stock", {{"target", "admob"}}}));
    Tap(Text("UI_BUTTON_OK"));

    // Without a network the refusal comes within the call itself, as no frame passes before the
    // check.
    platform::Device::Instance().networkReachable = false;
    AskForVideo();
    EXPECT_THAT(outcomes, ElementsAre("unpaid", "not ready", "not ready"));
    Expect(Text("UI_DIALOG_NETWORK_RETRY"));
}

TEST_P(AdsJourney, AnInterstitialCallsBackWhetherOrNotItShows) {
    LaunchWithAds();
    AdManager& ads = AdManager::Instance();
    int callbacks = 0;
    // No ad is ready yet, but the callback must come all the same, and a step later rather than
    // inside the call.
    ads.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);

    Suspend();
    Resume();
    WaitUntil([&] { return ads.IsInstReady(); });
    // This time an ad does show, and the callback waits for it to be closed. Showing it uses it
    // up, so none is ready afterwards.
    ads.ShowInterstitial([&] { ++callbacks; });
    Shot("ad_interstitial");
    Tap("#close_ad");
    WaitUntil([&] { return callbacks == 2; });
    EXPECT_FALSE(ads.IsInstReady());
}

TEST_P(AdsJourney, TheBannerKeepsTryingAndThePacksSwitchAdsOff) {
    AdNetwork::Instance().outOfStock = {AdFormat::Banner};
    LaunchWithAds();
    EXPECT_FALSE(SeesBanner());
    // Nobody asks for the banner again; it has to appear through the manager's own retries.
    AdNetwork::Instance().outOfStock.clear();
    Expect(Text("PLATFORM_AD_BANNER"));

    AdManager& ads = AdManager::Instance();
    // With all three skips set, a video pays without being watched and an interstitial calls back
    // at once, both before the next frame, and ShowBanner shows nothing.
    ads.SetBannerSkipState();
    ads.SetVideoSkipState();
    ads.SetInstSkipState();
    ads.ShowBanner();
    AskForVideo();
    ads.ShowInterstitial([this] { outcomes.push_back("skipped"); });
    EXPECT_THAT(outcomes, ElementsAre("paid", "skipped"));
    EXPECT_FALSE(SeesBanner());
    EXPECT_TRUE(GameRuns());
}

} // namespace
