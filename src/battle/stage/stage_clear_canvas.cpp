/*
 * Shows the fanfare over the battle. The constructor builds the whole overlay with its buttons
 * inactive, and the caller then orders the steps: Show plays the entrance, after which FadeOut
 * removes the overlay or ShowButtonBox keeps it up until "next" is pressed. The callback of "next"
 * is stored by ShowButtonBox, so the buttons must stay inactive before that. Closing the overlay
 * after "next" is left to that callback.
 */
#include "battle/stage/stage_clear_canvas.h"

#include "app/audio/audio_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "online/share/share_manager.h"

namespace {

constexpr Seconds animationDuration = 1.6s;
constexpr float bandHeight = 230;
/// High enough to clear a low menu left open, such as the player's.
constexpr float bandRise = 280;
constexpr float raysSide = 820;
constexpr float resultSize = 76;
/// With the battle, over its gauges like the boss intro: a menu left open stays on top and in use.
constexpr Sorting drawnAt{layers::stage_ui, 2};
constexpr Sorting waitingAt{layers::popup_ui};

} // namespace

StageClearCanvas::StageClearCanvas(StageData record) : Canvas(drawnAt), stageData(std::move(record)) {
    // An empty boss name selects the title made of the stage and the dungeon's enemy name;
    // otherwise the boss's name has a line of its own below the title.
    const std::string title = stageData.bossName.empty() ? Text("UI_ENEMY_TITLE_DECORATION", stageData.stage,
                                                                DungeonManager::Instance().GetEnemyName())
                                                         : Text("UI_ENEMY_TITLE_BOSS_STAGE", stageData.stage);
    // Half the theme's opacity, so that the battle stays visible: a shade of 0.6 becomes 0.3.
    Add(ui::Cover().Tint(theme.shade.WithAlpha(theme.shade.a / 2)));
    Add(rays = ui::Icon("Sprite/ui/rays", raysSide).Tint(theme.gold).At(Anchor::Center, {0, bandRise}));
    Add(band = ui::Stack(ui::Image("Sprite/stage_ui/band").Stretched().Tint(theme.violet),
                         ui::Image("Sprite/stage_ui/laurel_rule").Straddle(Anchor::Top),
                         ui::Image("Sprite/stage_ui/laurel_rule").Straddle(Anchor::Bottom),
                         ui::Lines(ui::Label(title, theme.outlined),
                                   ui::Label(stageData.bossName, theme.outlined).FontSize(theme.title.size),
                                   resultText = ui::Label(Text("UI_STAGE_CLEAR_TEXT_AFTER"), theme.display)
                                                    .FontSize(resultSize)
                                                    .Ink(theme.gold))
                             .JustifyItems(Justify::Center)
                             .Padding(theme.gapLarge, 0))
                   .Size(canvasSize.x, bandHeight)
                   .At(Anchor::Center, {0, bandRise}));
    Add(buttonBox =
            ui::Row(ui::Button(Text("UI_STAGE_CLEAR_SHARE")).SetIcon("Sprite/ui/share").Named("share").OnClick([this] {
                Share();
            }),
                    ui::Button(Text("UI_STAGE_CLEAR_NEXT"), theme.primary).Named("next").OnClick([this] {
                        // Reads the member when pressed, not when built, so it runs the callback
                        // stored later by ShowButtonBox.
                        nextButtonClickCallback();
                    }))
                .Equal()
                .Width(theme.dialogWidth - 2 * theme.gapHuge)
                .At(Anchor::Center, {0, -theme.gapHuge})
                .Active(false));
}

Routine StageClearCanvas::Show() {
    AudioManager::Instance().PlaySe("clear");
    ParticleEffect::PlayOnce(*this, "confetti").scale = Vec2(canvasUnitsPerWorldUnit);
    // The starting poses must be set before the tweens, which carry the parts from here to their
    // normal size.
    rays->scale = Vec2(0);
    band->scale.y = 0;
    resultText->scale = Vec2(3);
    resultText->alpha = 0;
    Tween(rays).ScaleTo(1, 0.5s);
    // Loops on at one turn in 16 seconds, past the end of this routine.
    Tween(rays).RotateBy(-360, 16s).Ease(Ease::Linear).Loops();
    Tween(band).ScaleTo(1, 0.2s).Ease(Ease::OutBack);
    Tween(resultText).Wait(0.15s).ScaleTo(1, 0.3s).Ease(Ease::OutBack).With().FadeTo(1, 0.15s);
    // The longest entrance tween takes 0.5 seconds, which leaves about 1.1 to read the result
    // before the caller goes on.
    co_await animationDuration;
}

void StageClearCanvas::ShowButtonBox(std::function<void()> onNext) {
    // Stored before the buttons become active and before the debug skip below, both of which rely
    // on it.
    nextButtonClickCallback = std::move(onNext);
    // Nothing goes on until "next" is pressed, so no menu may cover it.
    sorting = waitingAt;
    buttonBox->Active(true).scale = Vec2(0);
    Tween(buttonBox).ScaleTo(1, 0.25s).Ease(Ease::OutBack);
    if (Define::DEBUG_MODE() && Define::DEBUG_SKIP_MODE()) nextButtonClickCallback();
}

Routine StageClearCanvas::FadeOut() {
    // Drops to half at once, and the tween fades only the rest.
    alpha = 0.5f;
    co_await Tween(*this).FadeTo(0, 0.5s);
    // Comes after the wait, as the last step: nothing here may touch the overlay once it is
    // destroyed.
    Destroy();
}

void StageClearCanvas::Share() const {
    // The shared text names the stage after the cleared one: clearing 10 shares 11.
    const std::string text = Text("SHARE_TEXT_STAGE_CLEAR", stageData.stage + 1,
                                  DungeonManager::Instance().GetEnemyName(), stageData.bossName);
    ShareManager::ShareFullCapture(text, Define::SHARE_URL());
}
