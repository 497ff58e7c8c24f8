#pragma once

#include <map>
#include <set>

#include "engine/core/seconds.h"

namespace platform {

enum class AdFormat { RewardedVideo, Interstitial, Banner };

/// The source of the ads. On a desktop it serves house ads for a lantern shop, and fetches nothing. The ads themselves
/// are `FullScreenAd` and `BannerView`.
class AdNetwork final {
public:
    static AdNetwork& Instance();

    void Initialize() { initialized = true; }
    bool IsInitialized() const { return initialized; }

    /// Counts a request. It is filled when the format is in stock and the device is online.
    bool Request(AdFormat format);
    /// The posters take turns; they are numbered from 1.
    int NextPoster() { return shownCount++ % posterCount + 1; }

    std::set<AdFormat> outOfStock;
    /// How long a request takes, and how long a video must be watched.
    Seconds loadTime = 0.1s;
    Seconds videoLength = 5s;
    std::map<AdFormat, int> requestCounts;

private:
    static constexpr int posterCount = 2;

    bool initialized = false;
    int shownCount = 0;
};

} // namespace platform
