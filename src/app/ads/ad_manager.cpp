/*
 * Stands between the game and the ad objects, and turns their signals into callbacks. A show call
 * stores the caller's callback, the signal handlers only note the outcome, and `Update` takes out
 * both and runs the callback. For videos, `IsVideoAdReady` comes first and its type goes to
 * `ShowVideoAd`. A flag in the save switches off each kind of ad, and a video or interstitial that
 * is off calls back at once.
 */
#include "app/ads/ad_manager.h"

#include "app/ads/banner_ad.h"
#include "app/ads/interstitial_ad.h"
#include "app/ads/movie_ad.h"
#include "app/ads/video_loading_cover_canvas.h"
#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "foundation/master/text.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/save_wrapper.h"

namespace {

// The save holds the flags under these texts; with other texts, those in existing saves would no
// longer be found.
constexpr std::string_view VIDEO_SKIP_STATE_SAVE_KEY = "VIDEO_SKIP_STATE_SAVE_KEY";
constexpr std::string_view INST_SKIP_STATE_SAVE_KEY = "INST_SKIP_STATE_SAVE_KEY";
constexpr std::string_view BANNER_SKIP_STATE_SAVE_KEY = "BANNER_SKIP_STATE_SAVE_KEY";

constexpr int videoTries = 4;
constexpr Seconds videoWait = 5s;

} // namespace

void AdManager::OnCreate() {
    InitInst();
    InitVideoAd();
}

void AdManager::OnStart() {
    InitBanner();
    // Until this is set, `ShowBanner` and `HideBanner` do nothing. `InitBanner` leaves the banner
    // hidden, so the call below is what reveals it.
    initEnd = true;
    ShowBanner();
}

void AdManager::InitBanner() {
    if (!isAutoInitBanner || IsBannerSkip()) return;
    BannerAd::Instance().InitBanner();
    isFirstBannerInitDone = true;
}

void AdManager::InitInst() {
    if (IsInstSkip()) return;
    // Closing and failing are noted alike: the caller goes on either way and is not told which it
    // was.
    InterstitialAd::Instance().OnClosed.Connect(*this, [this] { showInstCallbackRun = true; });
    InterstitialAd::Instance().OnFailedToShow.Connect(*this, [this] { showInstCallbackRun = true; });
}

void AdManager::InitVideoAd() {
    if (IsVideoSkip()) return;
    // The optional has three states: empty for no report yet, true for a reward, false for a video
    // closed early or not shown.
    MovieAd::Instance().OnCompleted.Connect(*this, [this] { showVideoCallbackResult = true; });
    MovieAd::Instance().OnFailedToShow.Connect(*this, [this] { showVideoCallbackResult = false; });
}

// A callback is taken out before it runs, as it may show the next ad.
void AdManager::Update() {
    // A false result enters here too, as the music must come back without a reward as well.
    if (const std::optional<bool> rewarded = std::exchange(showVideoCallbackResult, std::nullopt)) {
        AudioManager::Instance().ResumeBgm();
        if (const auto callback = std::exchange(showVideoCallback, nullptr)) {
            callback(*rewarded);
            if (*rewarded) ShowBanner();
        }
    }
    if (std::exchange(showInstCallbackRun, false)) {
        if (const auto callback = std::exchange(showInstCallback, nullptr)) callback();
        ShowBanner();
    }
}

// When videos are switched off, it reports ready with `Skip`, and `ShowVideoAd` then grants the
// reward without looking at the type.
void AdManager::IsVideoAdReady(ReadyCallback callback) {
    if (IsVideoSkip()) {
        callback(true, AdType::Skip);
    } else if (!NetworkHelper::IsCanConnectNetwork()) {
        MenuDialog::SimpleShow(Text("UI_DIALOG_NETWORK_RETRY"));
        callback(false, AdType::Skip);
    } else {
        PrepareVideoAd(AdType::AdMob, std::move(callback));
    }
}

// The callback is taken by value, since the routine goes on after its caller has returned.
Routine AdManager::PrepareVideoAd(AdType type, ReadyCallback callback) {
    MovieAd& movie = MovieAd::Instance();
    // A video that is ready skips the loop and no cover appears. Otherwise each try calls `Load`,
    // which starts again after a failed load and leaves a running one alone. Readiness is checked
    // only between waits, so a video that arrives after one second is offered after five.
    for (int tryCount = 0; tryCount < videoTries && !movie.IsReady(type); ++tryCount) {
        movie.Load();
        const Handle cover = Spawn<VideoLoadingCoverCanvas>();
        co_await videoWait;
        cover->Destroy();
    }

    const AdType other = type == AdType::AdMob ? AdType::VAMP : AdType::AdMob;
    if (movie.IsReady(type)) {
        callback(true, type);
    } else if (movie.IsReady(other)) {
        callback(true, other);
        AnalyticsManager::SendRewardedAdFallback(other);
    } else {
        MenuDialog::SimpleShow(Text("DIALOG_VIDEO_NOT_READY"));
        callback(false, type);
        AnalyticsManager::SendRewardedAdOutOfStock(type);
    }
}

void AdManager::ShowVideoAd(AdType type, std::function<void(bool)> callback) {
    if (IsVideoSkip()) return callback(true);
    // Stored before `Show`, which may report a failure during the call. The callback still waits
    // for the next `Update`, which also ends the pause of the music.
    showVideoCallback = std::move(callback);
    AudioManager::Instance().PauseBgm();
    MovieAd::Instance().Show(type);
}

void AdManager::PreloadVideoAd() {
    if (!IsVideoSkip()) MovieAd::Instance().Load();
}

bool AdManager::IsInstReady() const {
    // An interstitial that is switched off counts as ready, so callers go on to
    // `ShowInterstitial`, which calls back at once.
    return IsInstSkip() || (NetworkHelper::IsCanConnectNetwork() && InterstitialAd::Instance().IsReady());
}

void AdManager::ShowInterstitial(std::function<void()> callback) {
    if (!IsInstSkip()) {
        showInstCallback = std::move(callback);
        InterstitialAd::Instance().ShowInterstitial();
    } else if (callback) {
        callback();
    }
}

void AdManager::LoadInterstitial() {
    if (!IsInstSkip()) InterstitialAd::Instance().LoadInterstitial();
}

void AdManager::ShowBanner() {
    if (!initEnd) return;
    if (!isFirstBannerInitDone) {
        InitBanner();
    } else if (!IsBannerSkip()) {
        BannerAd::Instance().ShowBanner();
    }
}

void AdManager::HideBanner() {
    if (initEnd && isFirstBannerInitDone) BannerAd::Instance().HideBanner();
}

bool AdManager::IsVideoSkip() {
    return SaveWrapper::GetBool(VIDEO_SKIP_STATE_SAVE_KEY);
}

bool AdManager::IsInstSkip() {
    return SaveWrapper::GetBool(INST_SKIP_STATE_SAVE_KEY);
}

bool AdManager::IsBannerSkip() {
    return SaveWrapper::GetBool(BANNER_SKIP_STATE_SAVE_KEY);
}

void AdManager::SetVideoSkipState() {
    SaveWrapper::SetBool(VIDEO_SKIP_STATE_SAVE_KEY, true);
}

void AdManager::SetInstSkipState() {
    SaveWrapper::SetBool(INST_SKIP_STATE_SAVE_KEY, true);
}

void AdManager::SetBannerSkipState() {
    // Needs the instance, unlike the other two setters, because a banner may be on the screen
    // right now.
    HideBanner();
    SaveWrapper::SetBool(BANNER_SKIP_STATE_SAVE_KEY, true);
}
