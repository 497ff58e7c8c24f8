/*
 * Wires a button's press and release to tweens, picked once by kind when the component is created.
 * Plain and icon buttons go through `Spring`, which replaces a running tween, while the menu-bar
 * kind goes through `Hop`, which refuses to start until the last one is done. Both share `motion`,
 * and `OnDisable` puts back whichever property that kind animates.
 */
#include "app/effects/button_animation.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/button.h"

namespace {

using namespace std::chrono_literals;

// A plain button shrinks on a press and springs back on its release; an icon does the same, quicker.
constexpr float normalDownScale = 0.9f;
constexpr Seconds normalDownDuration = 0.4s;
// OutBack overshoots its target, so the button dips a little below 0.9 before it settles there.
constexpr Ease normalDownEaseType = Ease::OutBack;
constexpr float normalUpScale = 1;
constexpr Seconds normalUpDuration = 1.0s;
constexpr Ease normalUpEaseType = Ease::OutElastic;
constexpr float iconDownScale = 0.9f;
constexpr Seconds iconDownDuration = 0.2s;
constexpr Ease iconDownEaseType = Ease::OutBack;
constexpr float iconUpScale = 1;
constexpr Seconds iconUpDuration = 0.2s;
constexpr Ease iconUpEaseType = Ease::OutElastic;

// A menu-bar button hops up and drops back.
constexpr float globalUpMoveY = 40;
constexpr Seconds globalUpDuration = 0.15s;
constexpr Ease globalUpEaseType = Ease::InSine;
constexpr float globalDownMoveY = -40;
constexpr Seconds globalDownDuration = 0.2s;
constexpr Ease globalDownEaseType = Ease::OutSine;

} // namespace

void ButtonAnimation::OnCreate() {
    auto* selfButton = GetNode().Get<Button>();
    if (!selfButton) return;
    if (buttonType == BUTTON_TYPE::GLOBAL) {
        // No release handler is needed, as the hop comes down by itself.
        selfButton->Silent().OnPress([this] { Hop(); });
        return;
    }
    if (buttonType == BUTTON_TYPE::ICON) {
        selfButton->OnPress([this] { Spring(iconDownScale, iconDownDuration, iconDownEaseType); });
        selfButton->OnRelease([this] { Spring(iconUpScale, iconUpDuration, iconUpEaseType); });
        return;
    }
    selfButton->OnPress([this] { Spring(normalDownScale, normalDownDuration, normalDownEaseType); });
    selfButton->OnRelease([this] { Spring(normalUpScale, normalUpDuration, normalUpEaseType); });
}

// A tween does not go on after its node was disabled, so a button caught in mid-motion would come
// back shrunk or raised. The resting values are set outright, which takes the resting height to be
// 0.
void ButtonAnimation::OnDisable() {
    if (buttonType == BUTTON_TYPE::GLOBAL) {
        GetNode().position.y = 0;
    } else {
        GetNode().scale = Vec2(1);
    }
}

void ButtonAnimation::Hop() {
    // The moves are relative, so a hop begun at a height of 25 would also end at 25. A press
    // during a hop is therefore dropped.
    if (!motion.IsDone()) return;
    AudioManager::Instance().PlaySe("cursor10");
    motion = Tween(*this).MoveBy({0, globalUpMoveY}, globalUpDuration).Ease(globalUpEaseType);
    motion.MoveBy({0, globalDownMoveY}, globalDownDuration).Ease(globalDownEaseType);
}

void ButtonAnimation::Spring(float scale, Seconds length, Ease ease) {
    // A release can come while the press is still shrinking the button; without the stop, two
    // tweens would pull at one scale.
    motion.Stop();
    // While disabled, no tween starts, so the scale of 1 set by `OnDisable` stays.
    if (IsEnabled()) motion = Tween(*this).ScaleTo(scale, length).Ease(ease);
}
