/*
 * Draws the wheel and moves its parts, while the caller sets the pace. Each Highlight advances
 * stepsTurned, from which the light's angle follows, and sends the needle after it. Celebrate
 * comes last: it dims the other slots and starts a flicker that does not stop by itself.
 */
#include "economy/roulette/roulette_wheel.h"

#include "engine/animation/particle_effect.h"
#include "engine/ui/ui.h"

namespace {

// Negative angles turn clockwise, so with 8 slots each is -45 degrees from the one before.
constexpr float slotAngle = -360.f / RouletteWheel::slotCount;
constexpr float slotRadius = 196;
constexpr float lampAngle = 15;

Vec2 SlotCenter(int slotIndex) {
    return Transform::Of({0, 0}, slotAngle * static_cast<float>(slotIndex)).yAxis * slotRadius;
}

Image& Layer(std::string_view name) {
    return ui::Image(fmt::format("Sprite/roulette/{}", name)).At(Anchor::Center);
}

} // namespace

RouletteWheel::RouletteWheel() {
    With(ui::Image("Sprite/roulette/wheel"), light = Layer("light"), lamps = Layer("lamps"), needle = Layer("needle"),
         Layer("hub"));
    for (int i = 0; i < slotCount; ++i) slots.emplace_back(Add(ui::Stack().At(Anchor::Center, SlotCenter(i))));
    ShowLight(false);
}

void RouletteWheel::SetFace(int slotIndex, Widget& face) {
    slots[slotIndex]->DestroyChildren();
    slots[slotIndex]->Add(face);
}

void RouletteWheel::Highlight(int slotIndex) {
    // Adds only the steps forward to the slot: from 7 to slot 0 it is (0 - 7 + 8) % 8 = 1, giving
    // 8 and an angle of -360. As the angle never falls back to 0, the needle doesn't swing the
    // long way round.
    stepsTurned += (slotIndex - stepsTurned % slotCount + slotCount) % slotCount;
    light->rotation = slotAngle * static_cast<float>(stepsTurned);
    ShowLight(true);
    // The last swing may still be running, and two tweens would pull the needle to different
    // angles.
    needleSwing.Stop();
    needleSwing = Tween(needle).RotateTo(light->rotation, 0.12s).Ease(Ease::OutBack);
    SwapLamps();
}

void RouletteWheel::ShowLight(bool shown) {
    light->visible = shown;
}

void RouletteWheel::Celebrate(int slotIndex) {
    for (int i = 0; i < slotCount; ++i) {
        if (i != slotIndex) Tween(slots[i]).FadeTo(0.4f, 0.3s);
    }
    Tween(slots[slotIndex]).ScaleTo(1.12f, 0.4s).Ease(Ease::OutElastic);
    Tween(*this).PunchScale(0.04f, 0.35s);
    ParticleEffect::PlayOnce(*this, "reward_burst", SlotCenter(slotIndex)).scale = Vec2(canvasUnitsPerWorldUnit);
    FlickerLamps();
}

Routine RouletteWheel::FlickerLamps() {
    while (true) {
        co_await 0.25s;
        SwapLamps();
    }
}

/// Every other lamp is lit, so a turn by one lamp swaps the lit and the dark.
void RouletteWheel::SwapLamps() {
    lamps->rotation = lampAngle - lamps->rotation;
}
