/*
 * Asks for an ad after the network's load time, and shows it as a house ad that reports back
 * through signals.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/house_ad_screen.h"

namespace platform {

void FullScreenAd::Load() {
    AfterRealTime(AdNetwork::Instance().loadTime, [this] {
        loaded = AdNetwork::Instance().Request(format);
        onLoadEnded.Emit(loaded);
    });
}

void FullScreenAd::Show() {
    // Showing uses up the load, so another Show does nothing until a Load succeeds.
    if (!std::exchange(loaded, false)) return;
    AdNetwork& network = AdNetwork::Instance();
    HouseAdScreen& screen = Spawn<HouseAdScreen>(network.NextPoster(), Guard([this] { onClosed.Emit(); }));
    if (format == AdFormat::RewardedVideo)
        screen.CountDown(network.videoLength, Guard([this] { onRewardEarned.Emit(); }));
}

} // namespace platform
