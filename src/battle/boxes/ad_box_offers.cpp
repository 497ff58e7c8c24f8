// The part of `AdBoxObj` that runs from the press to the reward.

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/covers/loading_cover_canvas.h"
#include "app/dialogs/dialog.h"
#include "battle/boxes/ad_box_obj.h"
#include "battle/boxes/box_rewards.h"
#include "battle/boxes/video_box_menu_dialog.h"
#include "battle/boxes/video_prize.h"
#include "battle/clock/stage_timer.h"
#include "battle/stage/stage_manager.h"
#include "economy/roulette/video_reward_master.h"
#include "economy/roulette/video_roulette_manager.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/master/const_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/wallet/game_money.h"
#include "online/share/share_menu_dialog.h"
#include "quests/log/log_manager.h"

namespace {

using enum AD_BOX_TYPE;
using Icon = CommonSpriteLoader::RESOURCE_TYPE;

constexpr const char* DURING_VIDEO_TIMER_STOP_FLAG = "DURING_VIDEO_TIMER_STOP_FLAG";
constexpr Seconds interstitialPatience = 10s;
constexpr Seconds interstitialRetryPause = 5s;

VideoBoxMenuDialog& MakeDialog(std::string body, Icon icon) {
    return VideoBoxMenuDialog::CreateInstance(std::move(body))
        .SetImage(CommonSpriteLoader::Load(icon, CommonSpriteLoader::SIZE_TYPE::BIG));
}

VideoBoxMenuDialog& MakeRouletteDialog(const BigInt& moneyPerCoin) {
    const VideoRewardMasterManager& table = VideoRewardMasterManager::Instance();
    // Prizes are kept in coins and shown as money: 3 coins at 200 a coin are written as 600.
    const auto worth = [&](int coins) { return NumStringConverter::NumConvertToDispString(moneyPerCoin * coins); };
    return MakeDialog(
        Text("UI_VIDEOAD_ROULETTE_DESC", worth(table.GetMinNum("roulette")), worth(table.GetMaxNum("roulette"))),
        Icon::COIN);
}

VideoBoxMenuDialog& MakeSpecialDialog(const VideoRewardMaster& row) {
    const auto body = [&](std::string_view nameKey) {
        return Text("UI_VIDEOAD_STAGE_BOX_DESC_FREE", Text(nameKey), row.reward_arg);
    };
    if (row.reward_type == "crystal") return MakeDialog(body("DEFINE_CRYSTAL"), Icon::CRYSTAL);
    if (row.reward_type == "relic") return MakeDialog(body("DEFINE_RELIC"), Icon::RELIC);
    // Any other kind of reward gets a dialog with no words or picture of its own.
    return VideoBoxMenuDialog::CreateInstance({});
}

} // namespace

// Tap has already held the stage, so each way out of here owes it one release, through Finish,
// PutBack or ResumeStageState.
void AdBoxObj::MakeOffer() {
    if (type == INTERSTITIAL) {
        ShowInstAd();
    } else if (type == SHARE) {
        OfferShare();
    } else {
        // Drawn before the player answers, so that a special box can name its prize in the dialog
        // and then pay the same row.
        const VideoRewardMaster& row = VideoRewardMasterManager::Instance().GetRandomResult("stage", 0);
        // These go straight to the reward, with no dialog and no ad.
        if (type == NO_AD || AdManager::IsVideoSkip()) return OnGetReward(VideoMoneyPerCoin(), row);
        OfferVideo(row, VideoMoneyPerCoin());
    }
}

void AdBoxObj::OfferVideo(const VideoRewardMaster& row, const BigInt& moneyPerCoin) {
    VideoBoxMenuDialog& dialog = type == VIDEO_NORMAL ? MakeRouletteDialog(moneyPerCoin) : MakeSpecialDialog(row);
    // The lambda copies the row and the rate. The rate arrives as a temporary that is gone once
    // MakeOffer returns, long before the player answers, so capturing by reference would leave it
    // dangling.
    dialog.Show(Guard([=, this](int pressed) {
        if (pressed == MenuDialog::ok) return ShowVideoAd(row, moneyPerCoin);
        // Turning the offer down uses up the box; it does not go back on the field.
        Finish();
    }));
}

void AdBoxObj::ShowVideoAd(const VideoRewardMaster& row, const BigInt& moneyPerCoin) {
    const auto onWatched = Guard([=, this](bool isRewarded) {
        // Ends the pause set just before the ad, ahead of looking at the outcome, so the stage's
        // clock runs again whether or not a reward was earned.
        StageTimer::Instance().Resume(DURING_VIDEO_TIMER_STOP_FLAG);
        if (isRewarded) return OnGetReward(moneyPerCoin, row);
        PutBack();
        Dialog::ShowTitleDialog(Text("DIALOG_VIDEO_FAILURE"));
    });
    AdManager::Instance().IsVideoAdReady(Guard([=, this](bool isReady, AdType adType) {
        // No pause has been set yet, so PutBack has only the hold from Tap to undo. The box gets
        // its full 15 seconds again.
        if (!isReady) return PutBack();
        // A second stop besides the hold from Tap, under its own flag. It lasts only as long as
        // the ad and is lifted by onWatched.
        StageTimer::Instance().Pause(DURING_VIDEO_TIMER_STOP_FLAG);
        AdManager::Instance().ShowVideoAd(adType, onWatched);
    }));
}

// A special box pays what its row says. The others spin the roulette, which needs only the rate,
// and their prize comes from the spin instead of the row.
void AdBoxObj::OnGetReward(const BigInt& moneyPerCoin, const VideoRewardMaster& row) {
    if (type != NO_AD) LogManager::AddLog(LogManager::VIDEO_BOX, 1);
    if (type == VIDEO_SPECIAL) {
        const VideoPrize prize = VideoPrize::OfSpecial(row);
        // Paid before the opening animation, whose callback only drops the pickups and leaves, so
        // a box cut short while opening has already paid.
        prize.Pay();
        PlayBoxOpenAnimation([this, prize] {
            prize.Drop(position);
            Finish();
        });
        return AnalyticsManager::SendShowAdEvent("video_special");
    }

    using enum VideoRouletteManager::RouletteType;
    const auto onClosed = Guard([this](const VideoRewardMaster&, const VideoPrize& prize) {
        PlayBoxOpenAnimation([this, prize] {
            prize.Drop(position);
            Finish();
        });
        // A NO_AD box comes this way too, but it has shown no ad to report.
        if (type == VIDEO_NORMAL) AnalyticsManager::SendShowAdEvent("video_normal");
    });
    VideoRouletteManager::StartRoulette(type == NO_AD ? RouletteNoAd : Roulette, moneyPerCoin, onClosed);
}

Routine AdBoxObj::ShowInstAd() {
    AdManager& ads = AdManager::Instance();
    co_await PlayInstStartAnimation();
    // Goes round until an ad is ready or the player gives up. One round waits up to 10 seconds for
    // loading, asks whether to try again, and pauses 5 seconds before the next attempt.
    while (!ads.IsInstReady()) {
        co_await WaitUntilInterstitialAdLoaded(interstitialPatience);
        // The ad may have arrived during the wait, and then there is nothing to ask.
        if (!ads.IsInstReady()) {
            MenuDialog& retry =
                MenuDialog::CreateInstance().SetDataOkCancelDialog({}, Text("UI_DIALOG_INST_LOAD_FAILURE"));
            if (co_await retry.Ask() != MenuDialog::ok) {
                AnalyticsManager::SendInterstitialAdFailed(AdManager::GetAdType());
                co_return Finish();
            }
            co_await ShowLoadingCover(interstitialRetryPause);
        }
        co_await PlayInstStartAnimation();
    }

    // Drawn before the ad opens and copied into the callback, so the reward is settled by the
    // stages as they stand now.
    const auto reward = InterstitialReward::Draw(StageDataStore::GetMaxStagePrestageRewardBaseNum(),
                                                 StageDataStore::GetCurrentStagePrestageRewardBaseNum());
    ads.ShowInterstitial(Guard([this, reward] { OnInterstitialClosed(reward); }));
    // The hold ends here, without waiting for the ad to close. That is why OnInterstitialClosed
    // calls Leave and not Finish, which would release it again.
    ResumeStageState();
}

Routine AdBoxObj::WaitUntilInterstitialAdLoaded(Seconds maxSec) {
    constexpr Seconds pollInterval = 0.25s;
    AdManager& ads = AdManager::Instance();
    ads.LoadInterstitial();
    const Handle cover = Spawn<LoadingCoverCanvas>();
    // Looks four times a second and stops early once an ad is ready; 10 seconds make at most 40
    // looks. The caller has to check again, because running out of time ends the loop in the same
    // way.
    for (Seconds waited = 0s; waited < maxSec && !ads.IsInstReady(); waited += pollInterval) co_await pollInterval;
    cover->Destroy();
}

Routine AdBoxObj::ShowLoadingCover(Seconds waitTime) {
    const Handle cover = Spawn<LoadingCoverCanvas>();
    co_await waitTime;
    cover->Destroy();
}

void AdBoxObj::OnInterstitialClosed(const InterstitialReward& reward) {
    const VideoPrize prize = reward.Prize();
    prize.Pay();
    PlayBoxOpenAnimation([this, prize] {
        Leave(/*isTap=*/true);
        prize.Drop(position);
    });
    LogManager::AddLog(LogManager::INTERSTITIAL_BOX, 1);
    AnalyticsManager::SendShowAdEvent("interstitial");
    // Gets the next ad under way, so that a later box may find it ready and skip the wait.
    AdManager::Instance().PreloadInterstitialAd();
}

void AdBoxObj::OfferShare() {
    using Result = ShareMenuDialog::RESULT_TYPE;
    // The reward, the price and the rate are read once, so the dialog and the payout use the same
    // figures.
    const int coins = ConstMasterManager::Instance().GetInt("SHARE_BOX_REWARD_COIN");
    const int price = ConstMasterManager::Instance().GetInt("SHARE_BOX_SKIP_CRYSTAL");
    const BigInt moneyPerCoin = StageManager::Instance().GetCurrentStageMoneyPerCoin();
    const auto onAnswer = Guard([=, this](Result result) {
        // The crystals are spent only when the player chose to pay with them, since the right side
        // of the "and" is not run otherwise. Sharing costs nothing, and a payment that fails ends
        // like a refusal, with no prize.
        const bool isEarned =
            result == Result::SHARE || (result == Result::CRYSTAL && GameMoney::Use(price, GameMoney::TYPE::IAP_ITEM));
        if (!isEarned) return Finish();
        const VideoPrize prize = VideoPrize().SetCoins(coins, moneyPerCoin);
        prize.Pay();
        PlayBoxOpenAnimation([this, prize] {
            Leave(/*isTap=*/true);
            prize.Drop(position);
        });
        // The stage goes on while the box is still opening, so the callback above only has to
        // leave.
        ResumeStageState();
    });
    ShareMenuDialog::CreateInstance()
        .SetRewardMoneyString(NumStringConverter::NumConvertToDispString(moneyPerCoin * coins))
        .SetPrice(price)
        .Show(onAnswer);
}
