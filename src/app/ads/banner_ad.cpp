/*
 * Keeps a single banner view, which loads again after each failure, and switches only its
 * visibility.
 */
#include "app/ads/banner_ad.h"

#include "foundation/settings.h"
#include "platform/ads/banner_view.h"

void BannerAd::InitBanner() {
    if (view) return;
    view = Spawn<platform::BannerView>(Settings::Instance().bannerAdUnitId);
    view->onLoadEnded.Connect(*this, [this](bool loaded) {
        if (!loaded) view->Load();
    });
    // Follows the connection above, so even an immediate failure is heard.
    view->Load();
    HideBanner();
}

void BannerAd::ShowBanner() {
    if (view) view->SetHidden(false);
}

void BannerAd::HideBanner() {
    if (view) view->SetHidden(true);
}
