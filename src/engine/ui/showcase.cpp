/*
 * Carries a scaled node whose origin each layout puts on the chosen anchor; `Bottom` is the middle
 * of the lower edge.
 */
#include "engine/ui/showcase.h"

Showcase::Showcase(float zoom, Anchor footing) : footing(footing) {
    stand = Create("stand");
    stand->scale = Vec2(zoom);
}

void Showcase::ArrangeContent(const Rect& room) {
    Widget::ArrangeContent(room);
    stand->slot = room.Center() + AnchorPoint(footing) * room.Size();
}

Showcase& ui::Showcase(float zoom, Anchor footing) {
    return Make<::Showcase>(zoom, footing);
}
