#pragma once

#include <functional>
#include <optional>

#include "app/ads/ad_type.h"
#include "engine/scene/singleton_component.h"

/// Every ad goes through here: rewarded videos, interstitials and the banner. The shop's ad-free packs switch each kind
/// off; a video that is switched off counts as watched at once. `Guard` a callback whose owner may end before the
/// scene.
class AdManager final : public SingletonComponent<AdManager> {
public:
    using AdType = ::AdType;
    using ReadyCallback = std::function<void(bool ready, AdType type)>;

    /// Waits up to 20 seconds for a video, under a cover. When there is none, the player has been told why.
    void IsVideoAdReady(ReadyCallback callback);
    /// Takes the type that `IsVideoAdReady` reported. The music is paused meanwhile.
    void ShowVideoAd(AdType type, std::function<void(bool rewarded)> callback);
    void PreloadVideoAd();

    bool IsInstReady() const;
    /// Calls back once it has closed or failed.
    void ShowInterstitial(std::function<void()> callback = {});
    void LoadInterstitial();
    void PreloadInterstitialAd() { LoadInterstitial(); }
    static AdType GetAdType() { return AdType::AdMob; }

    /// The banner appears when the manager starts. Hide it before a scene change or a full-screen sequence.
    void ShowBanner();
    void HideBanner();

    static bool IsVideoSkip();
    static bool IsInstSkip();
    static bool IsBannerSkip();
    static void SetVideoSkipState();
    static void SetInstSkipState();
    void SetBannerSkipState();

    bool isAutoInitBanner = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void InitBanner();
    void InitInst();
    void InitVideoAd();
    Routine PrepareVideoAd(AdType type, ReadyCallback callback);

    bool initEnd = false;
    bool isFirstBannerInitDone = false;

    // The network's reports are only noted here, and acted on in the next update.
    std::function<void(bool)> showVideoCallback;
    std::optional<bool> showVideoCallbackResult;
    std::function<void()> showInstCallback;
    bool showInstCallbackRun = false;
};
