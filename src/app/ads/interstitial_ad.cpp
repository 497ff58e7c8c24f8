/*
 * Keeps one interstitial at a time and replaces it once closed. `OnClosed` goes out last, so its
 * listeners already meet the new ad.
 */
#include "app/ads/interstitial_ad.h"

#include "foundation/settings.h"
#include "platform/ads/full_screen_ad.h"

void InterstitialAd::LoadInterstitial() {
    if (!IsReady()) ad->Load();
}

bool InterstitialAd::IsReady() const {
    return ad->IsLoaded();
}

void InterstitialAd::ShowInterstitial() {
    if (IsReady()) {
        ad->Show();
    } else {
        OnFailedToShow.Emit();
    }
}

void InterstitialAd::InitInterstitial() {
    const std::string& unitId = Settings::Instance().interstitialAdUnitId;
    ad = GetNode().Create<platform::FullScreenAd>(platform::AdFormat::Interstitial, unitId);
    ad->onClosed.Connect(*this, [this] {
        ad->Destroy();
        // Connects this same handler to the new ad, so the cycle repeats.
        InitInterstitial();
        OnClosed.Emit();
    });
}
