#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

/// A bar that shows a share. Children, such as a label, lie centred on it.
class Gauge final : public Chainable<Gauge, Widget> {
public:
    explicit Gauge(Color barColor);

    /// Kept between 0 and 1.
    Gauge& SetValue(float share);
    float Value() const { return value; }

    Color barColor;

    void Draw(Painter& painter) override;

private:
    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;

    Sprite bar;
    float value = 0;
};

namespace ui {

::Gauge& Gauge(Color barColor = theme.gold);

} // namespace ui
