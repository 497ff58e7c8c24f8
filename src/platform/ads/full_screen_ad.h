#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "platform/ads/ad_network.h"

namespace platform {

/// A rewarded video or an interstitial of one ad unit. It is loaded, shown once, and then destroyed by its holder.
class FullScreenAd final : public Node {
public:
    FullScreenAd(AdFormat format, std::string unitId) : Node(std::move(unitId)), format(format) {}

    void Load();
    bool IsLoaded() const { return loaded; }
    /// Does nothing unless it is loaded. Game time stands still until it closes.
    void Show();

    /// With whether an ad came.
    Signal<bool> onLoadEnded;
    /// A video was watched to its end.
    Signal<> onRewardEarned;
    Signal<> onClosed;

private:
    AdFormat format;
    bool loaded = false;
};

} // namespace platform
