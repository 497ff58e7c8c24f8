#include "battle/stage/revenge_obj_box.h"

#include <array>

#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"

namespace {

constexpr const char* STAGE_STATE_FLAG_NAME = "REVENGE_OBJ_BOX";
constexpr const char* DURING_VIDEO_TIMER_STOP_FLAG = "DURING_VIDEO_TIMER_STOP_FLAG";

constexpr std::array hintStringKeyList{"UI_REVENGE_HINT_1", "UI_REVENGE_HINT_2", "UI_REVENGE_HINT_3",
                                       "UI_REVENGE_HINT_4", "UI_REVENGE_HINT_5", "UI_REVENGE_HINT_6"};
constexpr Seconds firstHintDelay = 0.5s;
constexpr Seconds textChangeInterval = 10s;
constexpr float hintHeight = 70;
constexpr float startHeight = 96;

} // namespace

RevengeObjBox::RevengeObjBox() {
    Add(ui::Panel(ui::Inset(ui::Row(ui::Icon("Sprite/ui/info", theme.iconSmall),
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
                          ui::Button(Text("UI_REVENGE_SHOP"))
                              .SetIcon("Sprite/resources_atlas/menu_shop")
                              .Named("SHOP")
                              .OnClick([] {}))
                      .Equal())
            .Width(theme.dialogWidth));
}

void RevengeObjBox::Init() {
    StopTasks();
    UpdateVideoButtonState();
    hintText->SetText("");
    RotateHints();
    startButton->StopTasks();
    startButton->scale = Vec2(1);
    Tween(startButton).ScaleTo(1.03f, 0.6s).Ease(Ease::InOutSine).Yoyo();
}

void RevengeObjBox::UpdateVideoButtonState() {
    const int remaining = StageSave::GetBossLoseVideoUseCountRemainNum();
    videoButtonObj->SetActive(remaining > 0);
    badgeText->SetText(Text("UI_REMAIN_TIMES", remaining));
}

Routine RevengeObjBox::RotateHints() {
    constexpr int count = hintStringKeyList.size();
    constexpr Seconds typingLength = 0.6s;
    constexpr float longestHint = 80;
    co_await firstHintDelay;
    for (;;) {
        currentIndex = (currentIndex + Random::Instance().Range(1, currentIndex < 0 ? count + 1 : count)) % count;
        hintText->SetText(Text(hintStringKeyList[currentIndex])).SetRevealed(0);
        Tween(*this)
            .Value(0, longestHint, typingLength,
                   [this](float shown) { hintText->SetRevealed(static_cast<int>(shown)); })
            .Ease(Ease::Linear)
            .Call([this] { hintText->SetRevealed(std::numeric_limits<int>::max()); });
        co_await textChangeInterval;
    }
}

void RevengeObjBox::WatchVideo() {}

void RevengeObjBox::PayVideoReward() {
    // TODO(economy): spin the video roulette for GetVideoBoxMoneyPerCoin of this stage's money per coin, and on its
    // result drop reward_arg such coins and the freebies, before the three steps below.
    StageSave::IncrementBossLoseVideoUseCount();
    UpdateVideoButtonState();
}
