#pragma once

#include "engine/scene/singleton_component.h"

namespace platform {
class BannerView;
}

/// Holds the network's banner for the whole run, and asks for an ad until one comes.
class BannerAd final : public SingletonComponent<BannerAd, Lifetime::Run> {
public:
    /// Makes the banner, hidden; only the first call of a run does anything.
    void InitBanner();
    void ShowBanner();
    void HideBanner();

private:
    Handle<platform::BannerView> view;
};
