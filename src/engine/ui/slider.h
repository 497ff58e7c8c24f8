#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

/// Picks a number from a range, by dragging the knob or tapping the track.
class Slider final : public Chainable<Slider, Widget> {
public:
    Slider(float min, float max);

    Slider& SetRange(float min, float max);
    /// Allows only multiples of this, counted from the minimum: 1 for whole numbers.
    Slider& Step(float length);
    /// Does not call back.
    Slider& SetValue(float number);
    float Value() const { return value; }
    /// Whenever the player moves it to another value.
    Slider& OnChange(std::function<void(float)> action);

    void Draw(Painter& painter) override;

private:
    Vec2 MeasureContent(float widthLimit) override;
    void OnPointerDown(Vec2 point) override { pressedAt = point.x; }
    void OnClicked() override { SlideTo(pressedAt); }
    bool OnDragBegin(Vec2 movement) override;
    void OnDrag(Vec2 point, Vec2) override { SlideTo(point.x); }

    float Travel() const;
    void SlideTo(float x);

    Sprite track, bar, knob;
    std::function<void(float)> changed;
    float lowest = 0;
    float highest = 1;
    float step = 0;
    float value = 0;
    float pressedAt = 0;
};

namespace ui {

::Slider& Slider(float min = 0, float max = 1);

} // namespace ui
