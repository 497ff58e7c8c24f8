/*
 * Keeps one rewarded video and joins its reward and close reports into one outcome, sent on
 * closing.
 */
#include "app/ads/movie_ad.h"

#include "foundation/settings.h"
#include "platform/ads/full_screen_ad.h"

void MovieAd::Load() {
    if (IsLoading || ad->IsLoaded()) return;
    IsLoading = true;
    ad->Load();
}

bool MovieAd::IsReady(AdType type) const {
    return type == AdType::AdMob && ad->IsLoaded();
}

void MovieAd::Show(AdType type) {
    if (IsReady(type)) {
        Completed = false;
        ad->Show();
    } else {
        Load();
        OnFailedToShow.Emit();
    }
}

void MovieAd::RenewAd() {
    if (ad) ad->Destroy();
    ad =
        GetNode().Create<platform::FullScreenAd>(platform::AdFormat::RewardedVideo, Settings::Instance().videoAdUnitId);
    // Cleared after a failure too, or `Load` would refuse to try again.
    ad->onLoadEnded.Connect(*this, [this](bool) { IsLoading = false; });
    ad->onRewardEarned.Connect(*this, [this] { Completed = true; });
    ad->onClosed.Connect(*this, [this] { HandleClosed(); });
    IsLoading = false;
}

void MovieAd::HandleClosed() {
    (Completed ? OnCompleted : OnFailedToShow).Emit();
    // The outcome is sent before the ad is replaced, `OnClosed` after it.
    RenewAd();
    OnClosed.Emit();
}
