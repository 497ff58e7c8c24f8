#pragma once

#include "engine/ui/widget.h"

/// The root of a screen or a dialog: as large as the picture, fixed to it, and measured in canvas units.
/// It belongs at the top of the tree. Children are centred unless they `Fill` it or are `At` an edge.
class Canvas : public Widget {
public:
    explicit Canvas(Sorting drawnAt = {});
};

/// Covers its parent, usually a canvas, with a shade and swallows every tap that reaches it: what makes a dialog modal.
/// Children are centred on it. `OnClick` hears the taps beside them.
class Cover final : public Chainable<Cover, Widget> {
public:
    explicit Cover(Color shade);

    void Draw(Painter& painter) override;
};

namespace ui {

/// Dims what is behind it; `.Tint(theme.clear)` makes it invisible.
::Cover& Cover();

template <class... Children>
::Cover& Cover(Children&&... children) {
    return Cover().With(children...);
}

} // namespace ui
