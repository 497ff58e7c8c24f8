/*
 * Builds and animates two short-lived canvases: a banner with striped tapes, an emblem, a headline
 * and a caption, and a plain text giving a quest's battle count and remaining seconds. The
 * banner's constructor lays its widgets out as they look once open; Play then moves them to their
 * starting poses and tweens them back. The caller spawns the banner and awaits Play, which ends by
 * destroying the canvas. The count text needs no awaiting, as it starts its own fade in OnStart.
 */
#include "battle/stage/stage_intro.h"

#include "engine/core/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

namespace {

constexpr float bandHeight = 190;
constexpr float bandDrop = 130;
constexpr float headlineSize = 68;
/// The stripes repeat at this length, so a tape that has moved by it looks unmoved.
constexpr float stripePeriod = 48;
constexpr float countHeight = 476;

struct Look {
    std::string_view headlineKey;
    std::string_view emblem;
    Color color;
};

// Boss has no case of its own, so a kind added to the enum without one would get the boss's look.
Look LookOf(StageIntro::Kind kind) {
    switch (kind) {
    case StageIntro::Kind::Quest: return {"UI_INTRO_QUEST", "Sprite/resources_atlas/labo_quest_normal", theme.sky};
    case StageIntro::Kind::HardQuest:
        return {"UI_INTRO_HARD_QUEST", "Sprite/resources_atlas/labo_quest_hard", theme.gold};
    default: return {"UI_INTRO_BOSS", "Sprite/stage_ui/boss_emblem", theme.bad};
    }
}

// The two extra periods, 96 in all, leave 48 to spare at each side of a centred tape, so sliding
// it one period either way bares no end. Play finds the tapes by this name.
Image& Tape(Anchor edge, Color color) {
    return ui::Image("Sprite/stage_ui/hazard_tape")
        .Named("tape")
        .Tint(color)
        .Width(canvasSize.x + 2 * stripePeriod)
        .Straddle(edge);
}

} // namespace

StageIntro::StageIntro(Kind kind, std::string subtitle) : Canvas({layers::stage_ui, 1}) {
    const Look look = LookOf(kind);
    Add(glare = ui::Image("Sprite/stage_ui/alarm_glare").Stretched().Tint(look.color).Fill());
    // An empty subtitle only deactivates the caption. The widget still exists, so Play can tween
    // it without a check.
    Add(band = ui::Stack(ui::Image("Sprite/stage_ui/band").Stretched().Tint(look.color), Tape(Anchor::Top, look.color),
                         Tape(Anchor::Bottom, look.color),
                         ui::Column(
                             ui::Row(emblem = ui::Icon(look.emblem, theme.iconLarge),
                                     headline = ui::Label(Text(look.headlineKey), theme.display).FontSize(headlineSize))
                                 .Centered(),
                             caption = ui::Label(subtitle, theme.outlined)
                                           .Ink(theme.gold)
                                           .FontSize(theme.title.size)
                                           .Active(!subtitle.empty()))
                             .Gap(0)
                             .JustifyItems(Justify::Center)
                             .Padding(theme.gapLarge, 0))
                   .Size(canvasSize.x, bandHeight)
                   .At(Anchor::Center, {0, -bandDrop}));
}

// The awaited steps add up to about 2 seconds: 0.2 to open, 0.2 for the headline, 1.4 of rest and
// 0.2 to close.
Routine StageIntro::Play() {
    glare->alpha = headline->alpha = caption->alpha = 0;
    band->scale.y = 0;
    emblem->scale = Vec2(0);
    headline->scale = Vec2(3);
    caption->position.x = canvasSize.x / 2;

    Tween(glare).FadeTo(1, 0.33s).Ease(Ease::InOutSine).Yoyo(6);
    // The sign flips after each tape, so the two run in opposite directions. Every loop jumps back
    // by one stripe period, which the eye cannot tell from standing still.
    float direction = 1;
    for (Node* tape : band->Children()) {
        if (tape->name != "tape") continue;
        Tween(*tape).MoveBy({direction * stripePeriod, 0}, 0.3s).Ease(Ease::Linear).Loops();
        direction = -direction;
    }

    co_await Tween(band).ScaleTo(1, 0.2s).Ease(Ease::OutBack);
    co_await Tween(headline).ScaleTo(1, 0.2s).Ease(Ease::InQuad).With().FadeTo(1, 0.15s);
    // These three are not awaited and play out within the 1.4 seconds below. The longest takes
    // 0.35, which leaves about a second to read the finished banner.
    Tween(band).Shake({0, 10}, 0.25s);
    Tween(emblem).ScaleTo(1, 0.3s).Ease(Ease::OutBack);
    Tween(caption).MoveTo({0, 0}, 0.35s).Ease(Ease::OutCubic).With().FadeTo(1, 0.35s);
    co_await 1.4s;
    co_await Tween(band).ScaleTo({1, 0}, 0.2s).Ease(Ease::InBack);
    Destroy();
}

void QuestBattleCountCanvas::Show(int currentCount, int maxCount, float remainSec) {
    Spawn<QuestBattleCountCanvas>(currentCount, maxCount, remainSec);
}

QuestBattleCountCanvas::QuestBattleCountCanvas(int currentCount, int maxCount, float remainSec)
    : Canvas({layers::stage_ui, 2}) {
    Add(ui::Lines(ui::Label(Text("UI_QUEST_BATTLE_COUNT", currentCount, maxCount), theme.display),
                  ui::Label(Text("UI_QUEST_REMAIN_SEC", FixedText(remainSec, 1)), theme.outlined).Ink(theme.sky))
            .Pin(Anchor::Top, Anchor::Center, {0, countHeight}));
}

// Gone after 1.7 seconds, shortly before the banner that PlayBossStartFlow spawns right after it
// has closed.
void QuestBattleCountCanvas::OnStart() {
    Tween(*this).Wait(1.4s).FadeTo(0, 0.3s).Call([this] { Destroy(); });
}
