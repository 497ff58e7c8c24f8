#pragma once

#include "app/ads/ad_type.h"
#include "engine/scene/signal.h"
#include "engine/scene/singleton_component.h"

namespace platform {
class FullScreenAd;
}

/// Holds the network's rewarded video for the whole run, and makes a fresh, unloaded one after each showing.
class MovieAd final : public SingletonComponent<MovieAd, Lifetime::Run> {
public:
    /// Does nothing while one is loaded or on its way.
    void Load();
    bool IsReady(AdType type) const;
    /// When none is ready, it starts a load and reports `OnFailedToShow`.
    void Show(AdType type);

    /// A video closed after its reward was earned.
    Signal<> OnCompleted;
    /// A video closed early, or could not be shown.
    Signal<> OnFailedToShow;
    Signal<> OnClosed;

private:
    void OnCreate() override { RenewAd(); }
    void RenewAd();
    void HandleClosed();

    Handle<platform::FullScreenAd> ad;
    bool IsLoading = false;
    bool Completed = false;
};
