/*
 * Maps a tap or a sideways drag to a number. A press only stores its x, which the click then uses,
 * while a drag slides at once. Both end in `SlideTo`, and `Draw` turns the number back into a
 * place with the same `Travel`, so knob and finger agree.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/render/painter.h"
#include "engine/ui/theme.h"

namespace {
constexpr float naturalWidth = 240;
}

Slider::Slider(float min, float max)
    : track(Resources::Instance().LoadSprite(theme.sliderTrack.sprite)),
      bar(Resources::Instance().LoadSprite(theme.sliderFill.sprite)),
      knob(Resources::Instance().LoadSprite(theme.sliderKnob.sprite)),
      value(min) {
    SetRange(min, max).Taps();
}

Slider& Slider::SetRange(float min, float max) {
    lowest = min;
    highest = std::max(min, max);
    return SetValue(value);
}

Slider& Slider::Step(float length) {
    step = length;
    return SetValue(value);
}

Slider& Slider::SetValue(float number) {
    // Counted from `lowest`: from 2 to 10 in steps of 2, 6.7 becomes 2 + 2 * 2 = 6. Clamping comes
    // last because rounding up may pass `highest`.
    if (step > 0) number = lowest + std::round((number - lowest) / step) * step;
    value = std::clamp(number, lowest, highest);
    return *this;
}

Slider& Slider::OnChange(std::function<void(float)> action) {
    changed = std::move(action);
    return *this;
}

Vec2 Slider::MeasureContent(float) {
    return {naturalWidth, knob.Size().y};
}

bool Slider::OnDragBegin(Vec2 movement) {
    return std::abs(movement.x) >= std::abs(movement.y);
}

float Slider::Travel() const {
    return std::max(1.f, GetSize().x - knob.Size().x);
}

void Slider::SlideTo(float x) {
    const float earlier = value;
    // Here x counts from the centre: with a travel of 200, 50 gives a share of 0.75.
    SetValue(glm::mix(lowest, highest, x / Travel() + 0.5f));
    // Calls a copy, so the action may replace itself through `OnChange` while it runs.
    if (const auto action = changed; action && value != earlier) action(value);
}

void Slider::Draw(Painter& painter) {
    const SpriteStyle style{.tint = IsInteractable() ? theme.white : theme.dimmed};
    const float share = highest > lowest ? (value - lowest) / (highest - lowest) : 1;
    const float x = (share - 0.5f) * Travel();
    Rect rect = Rect::Around({0, 0}, {Travel() + track.Size().y, track.Size().y});
    painter.DrawSprite(track, rect, style);
    rect.max.x = x + track.Size().y / 2;
    painter.DrawSprite(bar, rect, style);
    painter.DrawSprite(knob, Rect::Around({x, 0}, knob.Size()), style);
}

Slider& ui::Slider(float min, float max) {
    return Make<::Slider>(min, max);
}
