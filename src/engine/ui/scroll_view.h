#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/box.h"

/// A window on a column or row that is longer than it: dragged with inertia and elastic ends, or turned by the wheel.
///
/// It asks for the length of its content and grows, so give it or an ancestor a limit. What is out of sight is neither
/// drawn nor tapped. A drag across its axis, or with nothing to scroll, is left to a scroll view further out.
class ScrollView : public Chainable<ScrollView, Widget> {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    /// Where the rows go.
    Box& Content() { return *contentBox; }

    /// From 0 to 1: 1 is the top of a vertical view and the right end of a horizontal one.
    float GetScroll() const;
    /// Takes rows that were only just added into account.
    void SetScroll(float normalized);
    void ScrollToStart() { SetScroll(scrollAxis == Axis::Vertical ? 1 : 0); }
    void ScrollToEnd() { SetScroll(scrollAxis == Axis::Vertical ? 0 : 1); }
    /// Scrolls as little as will show the whole of something in it, and then the margin beyond it as well.
    void Reveal(Widget& widget, float margin = 0);
    Axis GetAxis() const { return scrollAxis; }
    /// Whether the player may scroll it.
    void SetScrollable(bool value) { isCanScroll = value; }

    std::optional<Rect> ClipRect() const override;
    void Draw(Painter& painter) override;

protected:
    /// The stretch of the content that is in sight has changed; lengths count from the content's start.
    virtual void OnSightChanged(float /*from*/, float /*to*/) {}
    /// Goes no further than the ends.
    void JumpTo(float distance);

    Vec2 MeasureContent(float widthLimit) override;
    void ArrangeContent(const Rect& room) override;
    bool OnDragBegin(Vec2 movement) override;
    void OnDrag(Vec2 point, Vec2 movement) override;
    void OnDragEnd() override { dragging = false; }
    bool OnWheel(Vec2 notches) override;
    void LateUpdate() override;

private:
    /// The part of a movement that scrolls onward.
    float Along(Vec2 movement) const { return scrollAxis == Axis::Vertical ? movement.y : -movement.x; }
    bool CanScroll() const { return isCanScroll && range > 0; }
    float Overshoot() const;
    void Coast(float seconds);
    void MoveTo(float distance);
    void Cull(Widget& widget, Vec2 center, const Rect& sight);

    Axis scrollAxis;
    Handle<Box> contentBox;
    Sprite thumb;
    Vec2 contentHome{0, 0};
    float viewLength = 0;
    float range = 0;
    float scrolled = 0;
    float speed = 0;
    float draggedThisFrame = 0;
    std::optional<float> wantedScroll; // asked for before there was a layout
    bool dragging = false;
    bool isCanScroll = true;
};

namespace ui {

template <class... Children>
ScrollView& Scroll(Children&&... children) {
    ScrollView& view = Make<ScrollView>(Axis::Vertical);
    view.Content().With(children...);
    return view;
}

template <class... Children>
ScrollView& ScrollRow(Children&&... children) {
    ScrollView& view = Make<ScrollView>(Axis::Horizontal).Grow(0);
    view.Content().With(children...);
    return view;
}

} // namespace ui
