/*
 * Draws a full-screen sequence from two covers with an emblem and turning rays between them. The
 * constructor sets up a transparent, shrunken first frame, and Play then drives the tweens side by
 * side. Nothing signals the end: PrestageManager waits for the same `length`, so the steps here
 * must add up to it.
 */
#include "battle/prestige/prestage_ceremony.h"

#include "app/audio/audio_manager.h"
#include "app/effects/ui_effect.h"
#include "engine/animation/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"

namespace {

// effects/eff_prestage.json keeps time with these, and is drawn about the same point.
constexpr Seconds dusk = 0.8s;
constexpr Seconds flare = 1s;
constexpr Vec2 emblemPlace{0, -20}; // clear of the toast
constexpr float emblemSide = 176;
constexpr float emblemRise = 260;
constexpr float raysSide = 760;

} // namespace

PrestageCeremony::PrestageCeremony() : Canvas(drawnAt) {
    Add(night = ui::Cover());
    Widget& altar = Add(ui::Stack().At(Anchor::Center, emblemPlace));
    altar.Add(rays = ui::Icon("Sprite/ui/rays", raysSide).Tint(theme.gold).At(Anchor::Center));
    PlayUiEffect(altar, "eff_prestage");
    altar.Add(emblem = ui::Icon(SpriteLoader::LoadPlayerStatusIcon("prestage"), emblemSide).At(Anchor::Center));
    // Added last, so that its white ends up over the emblem and the rays.
    Add(dawn = ui::Cover().Tint(theme.white));

    night->alpha = dawn->alpha = 0;
    rays->scale = emblem->scale = {0, 0};
    emblem->position.y = -emblemRise;
}

Routine PrestageCeremony::Play() {
    AudioManager::Instance().PlaySe("prestige");
    Tween(night).FadeTo(1, dusk);
    Tween(emblem).MoveTo({0, 0}, 2 * dusk).Ease(Ease::InOutCubic).With().ScaleTo(1, dusk).Ease(Ease::OutBack);
    Tween(rays).RotateBy(-360, length).Ease(Ease::InQuad);
    Tween(rays).Wait(2 * dusk).ScaleTo(1, dusk).Ease(Ease::OutBack);
    // The tweens above are not awaited: the emblem lands after 1.6 s, and the rays then open until
    // 2.4 s. The flare starts at 5 - 1 = 4 s, so it ends together with `length`.
    co_await (length - flare);

    AudioManager::Instance().PlaySe("burst");
    Tween(emblem).ScaleTo(2, flare).Ease(Ease::InBack);
    Tween(rays).ScaleTo(3, flare).Ease(Ease::InCubic);
    Tween(dawn).FadeTo(1, flare).Ease(Ease::InCubic);
}
