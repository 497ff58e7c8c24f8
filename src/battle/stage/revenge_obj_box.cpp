/*
 * Offers a new try at the boss, a video for a prize or a visit to the shop, with hints taking
 * turns above the buttons. Init puts the panel into its starting state and sets the hint routine
 * going. The video button leads through WatchVideo, which holds back taps while the ad is fetched
 * and shown, to PayVideoReward, which counts the use, spins the roulette and drops the prize when
 * it closes.
 */
#include "battle/stage/revenge_obj_box.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/dialogs/dialog.h"
#include "app/global_menu/global_menu_manager.h"
#include "battle/boxes/box_rewards.h"
#include "battle/boxes/video_prize.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_timer.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/stage/stage_manager.h"
#include "economy/roulette/video_roulette_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

constexpr const char* STAGE_STATE_FLAG_NAME = "REVENGE_OBJ_BOX";
constexpr const char* DURING_VIDEO_TIMER_STOP_FLAG = "DURING_VIDEO_TIMER_STOP_FLAG";

constexpr std::array hintStringKeyList{"UI_REVENGE_HINT_1", "UI_REVENGE_HINT_2", "UI_REVENGE_HINT_3",
                                       "UI_REVENGE_HINT_4", "UI_REVENGE_HINT_5", "UI_REVENGE_HINT_6"};
constexpr Seconds firstHintDelay = 0.5s;
constexpr Seconds textChangeIntervalSec = 10s;
constexpr float hintHeight = 70;
constexpr float startHeight = 96;
constexpr float startFontSize = 38;

} // namespace

RevengeObjBox::RevengeObjBox() {
    Add(panel =
            ui::Panel(ui::Inset(ui::Row(ui::Icon("Sprite/ui/info", theme.iconSmall),
                                        hintText = ui::Label().Named("hint").Height(hintHeight).Grow())),
                      startButton = ui::Button(Text("UI_REVENGE_START"), theme.primary)
                                        .SetIcon("Sprite/stage_ui/boss_emblem")
                                        .Named("REVENGE_START")
                                        .MinHeight(startHeight)
                                        .OnClick([] { StageManager::Instance().StartRevenge(); }),
                      ui::Row(videoButtonObj = ui::Button(Text("UI_REVENGE_VIDEO"), theme.accent)
                                                   .SetIcon("Sprite/ui/video")
                                                   .Named("VIDEO")
                                                   .With(badgeText = ui::Badge().Pin(Anchor::Right, Anchor::TopRight))
                                                   .OnClick([this] { WatchVideo(); }),
                              shopButton = ui::Button(Text("UI_REVENGE_SHOP"))
                                               .SetIcon("Sprite/resources_atlas/menu_shop")
                                               .Named("SHOP")
                                               .OnClick([] { GlobalMenuManager::Instance().ForceShowMenu("SHOP"); }))
                          .Equal())
                .Width(theme.dialogWidth));
    startButton->Caption().FontSize(startFontSize);
    startButton->Icon().Size(theme.icon);
}

void RevengeObjBox::Init() {
    // Init can run again on the same box. Without this the earlier RotateHints would go on, and
    // two routines would write to one label.
    StopTasks();
    UpdateVideoButtonState();
    shopButton->SetActive(GlobalMenuManager::Instance().IsButtonAvailable(GlobalMenuManager::MENU_PANEL_INDEX::SHOP));
    // Keeps an old hint from showing during the short delay before the first new one.
    hintText->SetText("");
    RotateHints();
    startButton->StopTasks();
    // The pulse may have been stopped halfway; the new one has to swing between 1 and 1.03, not
    // start from wherever the last one stood.
    startButton->scale = Vec2(1);
    Tween(startButton).ScaleTo(1.03f, 0.6s).Ease(Ease::InOutSine).Yoyo();
}

void RevengeObjBox::FitWithin(float width) {
    width = std::min(width, theme.dialogWidth);
    // The last width is remembered, so repeated calls with the same one leave the layout alone.
    if (width != fittedWidth) panel->Width(fittedWidth = width);
}

void RevengeObjBox::UpdateVideoButtonState() {
    const int remaining = StageSave::GetBossLoseVideoUseCountRemainNum();
    // With no views left the button disappears, instead of staying with a 0 on its badge.
    videoButtonObj->SetActive(remaining > 0);
    badgeText->SetText(Text("UI_REMAIN_TIMES", remaining));
}

// Hints that point at a menu or at Rebirth wait until the player can use them.
std::vector<const char*> RevengeObjBox::UsefulHints() {
    using Panel = GlobalMenuManager::MENU_PANEL_INDEX;
    const GlobalMenuManager& menu = GlobalMenuManager::Instance();
    std::vector<const char*> hints;
    for (const char* key : hintStringKeyList) {
        const std::string_view hint = key;
        // The first four hints have no condition, so the list is never empty and RotateHints can
        // always index it.
        if (hint == "UI_REVENGE_HINT_5" &&
            GlobalSaveDataManager::GetMaxStage() < DungeonManager::GetPrestageAvailableStage(0))
            continue;
        // One of the two menus is enough; the hint is dropped only while both are closed.
        if (hint == "UI_REVENGE_HINT_6" && !menu.IsButtonAvailable(Panel::SERVANT) &&
            !menu.IsButtonAvailable(Panel::ARTIFACT))
            continue;
        hints.push_back(key);
    }
    return hints;
}

Routine RevengeObjBox::RotateHints() {
    constexpr Seconds typingLength = 0.6s;
    // The tween counts characters up to this number, whatever the hint's length, so a hint of 40
    // is complete after half the time, 0.3 s.
    constexpr float longestHint = 80;
    co_await firstHintDelay;
    for (;;) {
        // Asked anew for each hint, because a menu may have opened since the last.
        const std::vector<const char*> hints = UsefulHints();
        const int count = static_cast<int>(hints.size());
        // Steps forward by a random amount that can't come full circle, so a hint does not follow
        // itself while the list keeps its length. With 4 hints and index 2 the steps 1 to 3 lead
        // to 3, 0 or 1. Before the first hint the index counts as -1 and one more step is allowed,
        // which makes all four possible.
        currentIndex =
            count == 1
                ? 0
                : (std::max(currentIndex, -1) + Random::Instance().Range(1, currentIndex < 0 ? count + 1 : count)) %
                      count;
        // Hidden at once, or the whole text would flash up before the tween's first step.
        hintText->SetText(Text(hints[currentIndex])).SetRevealed(0);
        Tween(*this)
            .Value(0, longestHint, typingLength,
                   [this](float shown) { hintText->SetRevealed(static_cast<int>(shown)); })
            .Ease(Ease::Linear)
            .Call([this] { hintText->SetRevealed(std::numeric_limits<int>::max()); });
        // The typing is not awaited, so these 10 seconds include it.
        co_await textChangeIntervalSec;
    }
}

void RevengeObjBox::WatchVideo() {
    // Taps are held before the question is asked, since the answer comes by callback and a second
    // tap could start another request in between.
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::allTaps);
    const auto onWatched = Guard([this](bool isRewarded) {
        StagePause::Release(DURING_VIDEO_TIMER_STOP_FLAG);
        StagePause::Release(STAGE_STATE_FLAG_NAME);
        // A view that earns no reward costs nothing, because the use is counted only in
        // PayVideoReward.
        if (isRewarded) return PayVideoReward();
        Dialog::ShowTitleDialog(Text("DIALOG_VIDEO_FAILURE"));
    });
    AdManager::Instance().IsVideoAdReady([onWatched](bool isReady, AdType type) {
        // Only the tap hold has been taken so far, so it is all there is to give back.
        if (!isReady) return StagePause::Release(STAGE_STATE_FLAG_NAME);
        StageTimer::Instance().Pause(DURING_VIDEO_TIMER_STOP_FLAG);
        AdManager::Instance().ShowVideoAd(type, onWatched);
    });
}

void RevengeObjBox::PayVideoReward() {
    // Used up with the draw that pays for it, or a quit during the spin would leave the video to be watched again.
    StageSave::IncrementBossLoseVideoUseCount();
    // Follows the count directly, so the last use hides the button before the roulette opens.
    UpdateVideoButtonState();
    // Runs when the roulette closes: the prize falls from this box's place, and the event is sent
    // only after that.
    const auto onClosed = Guard([this](const VideoRewardMaster&, const VideoPrize& prize) {
        prize.Drop(std::nullopt, WorldPosition());
        AnalyticsManager::SendShowAdEvent("video_boss_lose");
    });
    VideoRouletteManager::StartRoulette(VideoRouletteManager::RouletteType::Roulette, VideoMoneyPerCoin(), onClosed);
}
