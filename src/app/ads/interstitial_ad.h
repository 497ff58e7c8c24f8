#pragma once

#include "engine/scene/signal.h"
#include "engine/scene/singleton_component.h"

namespace platform {
class FullScreenAd;
}

/// Holds the network's interstitial for the whole run, and makes a fresh, unloaded one after each showing. It loads
/// whenever the game returns from the background.
class InterstitialAd final : public SingletonComponent<InterstitialAd, Lifetime::Run> {
public:
    void LoadInterstitial();
    bool IsReady() const;
    /// Reports `OnFailedToShow` when none is ready.
    void ShowInterstitial();

    Signal<> OnClosed;
    Signal<> OnFailedToShow;

private:
    void OnCreate() override { InitInterstitial(); }
    void OnResume() override { LoadInterstitial(); }
    void InitInterstitial();

    Handle<platform::FullScreenAd> ad;
};
