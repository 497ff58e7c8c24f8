#pragma once

#include <functional>

#include "battle/boxes/box_pacing.h"
#include "battle/field/tap_obj_base.h"
#include "engine/tween/tween.h"

class BigInt;
struct InterstitialReward;
struct VideoRewardMaster;

/// A reward box on the playfield. It waits 15 seconds of the stage's clock to be pressed, blinking at the end. Pressed,
/// it stops the stage and makes its offer; if that is taken, it pays its reward, bursts and leaves pickups that show
/// it.
class AdBoxObj final : public TapObjBase {
public:
    using AD_BOX_TYPE = ::AD_BOX_TYPE;

    static constexpr float destroySec = 15;

    /// The kind is one that `TagOf` gives.
    explicit AdBoxObj(std::string_view kind);
    static std::string_view TagOf(AD_BOX_TYPE type);

    void Tap() override;

    const AD_BOX_TYPE type;

private:
    // Its life on the field (ad_box_obj.cpp)
    void OnEnable() override;
    void Update() override;
    void Beckon();
    Routine Blink();
    Routine PlayBoxOpenAnimation(std::function<void()> callback);
    Routine PlayInstStartAnimation();
    static void StopStageState();
    static void ResumeStageState();
    /// Back on the field with a fresh lifetime, as if it had not been pressed.
    void PutBack();
    void Leave(bool isTap);
    /// Leaves, and lets the stage go on.
    void Finish();

    // Its offers (ad_box_offers.cpp)
    void MakeOffer();
    void OfferVideo(const VideoRewardMaster& row, const BigInt& moneyPerCoin);
    void ShowVideoAd(const VideoRewardMaster& row, const BigInt& moneyPerCoin);
    void OnGetReward(const BigInt& moneyPerCoin, const VideoRewardMaster& row);
    Routine ShowInstAd();
    Routine WaitUntilInterstitialAdLoaded(Seconds maxSec);
    Routine ShowLoadingCover(Seconds waitTime);
    void OnInterstitialClosed(const InterstitialReward& reward);
    void OfferShare();

    Node& halo;
    Tween beckoning;
    Routine blinking;
    float timer = 0;
    /// Off while an offer is under way.
    bool isTimerEnabled = false;
};
