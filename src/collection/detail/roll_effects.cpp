/*
 * Draws the wait before a level-up's outcome and the banners after it. The outcome is settled
 * beforehand: `RollCharge` takes the rolled number and works out how far the needle must travel to
 * stop there. Its constructor builds the meter and `Play` moves the needle, then destroys the
 * widget, which is how a waiting caller learns that it is over. The two outcome functions start
 * particles and a tween that removes its own banner.
 */
#include "collection/detail/roll_effects.h"

#include <cmath>

#include "app/audio/audio_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/routines/waits.h"
#include "engine/tween/tween.h"
#include "engine/ui/showcase.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"

namespace {

constexpr float meterWidth = 440;
constexpr float meterDrop = -84;
constexpr Seconds swingLength = 1.3s;
constexpr Seconds restLength = 0.25s;
/// A certain success has nothing to wait for.
constexpr Seconds certainLength = 0.35s;
constexpr float percentsPerTick = 25;
constexpr float bannerFontSize = 54;

void PlayParticles(Widget& place, std::string_view effect, Vec2 position = {0, 0}) {
    ParticleEffect::PlayOnce(place, effect, position).scale = Vec2(canvasUnitsPerWorldUnit);
}

/// Folds the distance that the needle has travelled into its place on the bar.
float Bounce(float travelled) {
    // Gives a path from 0 up to 100 and back for every 200 travelled: 130 lands on 70, 200 on 0
    // and 250 on 50.
    return 100 - std::abs(std::fmod(travelled, 200.0f) - 100);
}

/// A stamp across the picture and whatever is written on it, for a moment.
Label& Banner(std::string text, Color ink) {
    return ui::Label(std::move(text), theme.display).FontSize(bannerFontSize).Ink(ink).Centered().Overlapping();
}

} // namespace

RollCharge::RollCharge(int chancePercent, int rolledPercent) : chance(chancePercent), rolled(rolledPercent) {
    PlayParticles(*this, "roll_charge");
    // A certain success gets no meter, and `Play` recognises it by the empty `needle`.
    if (chance >= 100) return;
    Gauge& meter = ui::Gauge(theme.good).SetValue(static_cast<float>(chance) / 100).Width(meterWidth);
    meter.Add(needle = ui::Icon("Sprite/ui/arrow_down", theme.iconSmall).Tint(theme.gold));
    needle->Pin(Anchor::Bottom, Anchor::Center);
    Add(ui::Card(meter).At(Anchor::Center, {0, meterDrop}));
}

Routine RollCharge::Play() {
    AudioManager::Instance().PlaySe("roll_charge");
    if (!needle) {
        co_await certainLength;
    } else {
        // A losing needle crawls out of the green at the last moment, and a winning one into it.
        const float restingPlace = static_cast<float>(rolled) + 0.5f;
        // Both distances fold back to the resting place, from opposite sides. A winning 30 rests
        // at 30.5: 569.5 leaves 169.5 after whole rounds, which folds to 30.5 on the way down. A
        // losing 80 travels 480.5, leaves 80.5 and arrives on the way up.
        const float distance = rolled < chance ? 600 - restingPlace : 400 + restingPlace;
        Tween swing = Tween(*this).Value(0, distance, swingLength, [this, ticks = 0](float travelled) mutable {
            PointAt(Bounce(travelled));
            const int passed = static_cast<int>(travelled / percentsPerTick);
            // Sounds once when the needle enters a new stretch of 25, so the ticks thin out as it
            // slows.
            if (std::exchange(ticks, passed) != passed) AudioManager::Instance().PlaySe("decision");
        });
        co_await swing.Ease(Ease::OutCubic);
        co_await restLength;
    }
    Destroy();
}

// Percent 0 lies at -220, 50 in the middle and 100 at 220. A needle exactly on the chance is
// coloured as a loss, just as a roll equal to the chance loses.
void RollCharge::PointAt(float percent) {
    needle->position.x = (percent / 100 - 0.5f) * meterWidth;
    needle->color = percent < static_cast<float>(chance) ? theme.gold : theme.bad;
}

void PlayRollSuccess(Widget& place, bool wasCertain) {
    AudioManager::Instance().PlaySe("lvup");
    PlayParticles(place, "reward_burst");
    PlayParticles(place, "level_up", {0, meterDrop});
    if (!wasCertain) PlayParticles(place, "confetti", {0, -200});

    Label& banner = place.Add(Banner(Text("UI_DETAIL_LV_UP_SUCCESS"), theme.gold).At(Anchor::Center, {0, meterDrop}));
    banner.scale = Vec2(0.2f);
    Tween(banner)
        .ScaleTo(1, 0.3s)
        .Ease(Ease::OutBack)
        .Wait(0.6s)
        .MoveBy({0, 50}, 0.3s)
        .With()
        .FadeTo(0, 0.3s)
        .Call([&banner] { banner.Destroy(); });
}

void PlayRollFailure(Widget& place, int bonusGained) {
    AudioManager::Instance().PlaySe("roll_failure");
    PlayParticles(place, "roll_failure");

    Label& comfort = ui::Label(Text("UI_DETAIL_LV_UP_CONSOLATION", bonusGained), theme.outlined).Ink(theme.good);
    Box& banner = place.Add(ui::Lines(Banner(Text("UI_DETAIL_LV_UP_FAILURE"), theme.sky), comfort.Centered()));
    banner.At(Anchor::Center).Overlapping();
    // The banner must live until the last step of the tween, which holds a reference to it and
    // destroys it.
    Tween(banner).MoveBy({0, -60}, 0.4s).Ease(Ease::OutBounce).Wait(0.9s).FadeTo(0, 0.3s).Call([&banner] {
        banner.Destroy();
    });
}
