#include "engine/ui/gauge.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/render/painter.h"

Gauge::Gauge(Color barColor) : barColor(barColor), bar(Resources::Instance().LoadSprite(theme.gaugeFill.sprite)) {
    stackAlign = Align::Center;
    Background(theme.gaugeTrack);
}

Gauge& Gauge::SetValue(float share) {
    value = share > 0 ? std::min(share, 1.f) : 0; // 0 / 0 counts as empty
    return *this;
}

Vec2 Gauge::MeasureContent(float) {
    return bar.Size();
}

void Gauge::ArrangeContent(const Rect& room) {
    // A label may be taller than a slim bar.
    Widget::ArrangeContent(Rect::Around(room.Center(), {room.Size().x, std::max(room.Size().y, theme.icon)}));
}

void Gauge::Draw(Painter& painter) {
    Widget::Draw(painter);
    if (value == 0) return;
    // A bar shorter than its two round ends is cut off instead of squeezed.
    Rect rect = ContentRect();
    const float length = rect.Size().x * value;
    const float drawn = std::max(length, rect.Size().y);
    rect.max.x = rect.min.x + drawn;
    painter.DrawSprite(bar, rect, {.tint = barColor, .fillAmount = length / drawn});
}

Gauge& ui::Gauge(Color barColor) {
    return Make<::Gauge>(barColor);
}
