#pragma once

#include "engine/ui/widget.h"

/// Holds a figure, an effect or anything else measured in world units inside a screen. It has no size unless given one.
class Showcase final : public Chainable<Showcase, Widget> {
public:
    /// A `zoom` of 100 shows it as large as in the world. Its origin, which for a figure is the feet, lies on
    /// `footing`.
    Showcase(float zoom, Anchor footing);

    /// In place of whatever it showed before.
    template <std::derived_from<Node> T>
    T& Show(T& node) {
        Clear();
        return stand->Add(node);
    }
    void Clear() { stand->DestroyChildren(); }
    /// The parent of what is shown.
    Node& Stand() { return *stand; }

private:
    void ArrangeContent(const Rect& room) override;

    Handle<Node> stand;
    Anchor footing;
};

namespace ui {

::Showcase& Showcase(float zoom = canvasUnitsPerWorldUnit, Anchor footing = Anchor::Bottom);

} // namespace ui
