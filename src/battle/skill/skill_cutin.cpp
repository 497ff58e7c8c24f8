/*
 * Announces a skill over the stage and then removes itself. The constructor builds a shade and a
 * slanted band that holds cloth, streaks, the caller's figure and a caption; Play sets them
 * moving, each on its own tween. The band's tween is the one that is awaited, so its end decides
 * when the canvas is destroyed.
 */
#include "battle/skill/skill_cutin.h"

#include "battle/skill/skill_master.h"
#include "engine/animation/figure.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/layers.h"
#include "foundation/master/text.h"

namespace {

constexpr Vec2 bandSize{760, 170};
constexpr Vec2 bandPlace{0, -150};
constexpr float bandSlant = 6;
constexpr float callerHeight = 235;
constexpr Vec2 callerPlace{190, 0};
constexpr Vec2 captionPlace{-80, 0};
constexpr float captionWidth = 370;
constexpr int overAllScenery = 100;

constexpr Seconds sweep = 0.18s;
constexpr Seconds hold = 0.75s;
constexpr Seconds darkness = 1s;
constexpr float drift = 18;

/// Rushes in from one side (1 is the right), drifts while it is read, and leaves by the other.
Tween SweepAcross(Widget& widget, float side) {
    // With a side of -1, x goes from -canvasSize.x to -18, drifts to 0 and leaves at canvasSize.x.
    widget.position.x = side * canvasSize.x;
    return Tween(widget)
        .MoveTo({side * drift, 0}, sweep)
        .Ease(Ease::OutCubic)
        .MoveTo({0, 0}, hold)
        .Ease(Ease::Linear)
        .MoveTo({-side * canvasSize.x, 0}, sweep)
        .Ease(Ease::InCubic);
}

} // namespace

SkillCutin::SkillCutin(const SkillMaster& skill) : Canvas({layers::stage_ui, 1}) {
    IgnoreTaps();
    backgroundShade = Add(ui::Cover());
    // Sorted into the background layer instead of this canvas's own, so that it darkens the
    // scenery and not the band.
    backgroundShade->sorting = Sorting{layers::stage_bg, overAllScenery};

    Showcase& stand = ui::Showcase(1).At(Anchor::BottomLeft, callerPlace);
    if (Figure* figure = Figure::Load("Prefab/" + skill.cutin_figure)) {
        // Brings figures of any size to one height: a figure 470 high is scaled by 235 / 470 =
        // 0.5.
        stand.Show(*figure).scale = Vec2(callerHeight / figure->Height());
        figure->GetAnimator().SetTrigger("attack");
    }
    caller = stand;
    caption = ui::Column(ui::Icon(SpriteLoader::LoadSkillIcon(skill.icon_sprite)),
                         ui::Label(Text(skill.name_key), theme.display))
                  .Gap(0)
                  .Width(captionWidth)
                  .At(Anchor::Right, captionPlace);

    Image& cloth = ui::Image("Sprite/skill/cutin_band").Stretched();
    // A colour that does not parse falls back to the theme's violet.
    cloth.color = Color::Parse(skill.cutin_color).value_or(theme.violet);
    Showcase& streaks = ui::Showcase(canvasUnitsPerWorldUnit, Anchor::Center);
    streaks.Show(Make<ParticleEffect>("skill_cutin"));
    band = Add(ui::Stack(cloth, streaks, caller, caption).Size(bandSize.x, bandSize.y).At(Anchor::Center, bandPlace));
    band->rotation = bandSlant;
    // Flat at first, so the band stays unseen until Play opens it.
    band->scale.y = 0;
}

Routine SkillCutin::Play() {
    Tween(backgroundShade).Wait(darkness - sweep).FadeTo(0, sweep).InRealTime();
    SweepAcross(*caller, -1);
    SweepAcross(*caption, 1);
    co_await Tween(band).ScaleTo(1, sweep).Ease(Ease::OutBack).Wait(hold).ScaleTo({1, 0}, sweep).Ease(Ease::InCubic);
    Destroy();
}
