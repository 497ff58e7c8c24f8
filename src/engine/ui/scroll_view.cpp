/*
 * Moves a box of content behind a fixed window. The position is `scrolled`, a distance from the
 * content's start that runs from 0 to `range`, and a little beyond while elastic. Layout sets
 * `range` and the box's home slot; drags, the wheel, jumps and coasting then go through `MoveTo`,
 * which shifts the box, tells subclasses and culls. A drag also builds up `speed`, which
 * `LateUpdate` spends after release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "engine/ui/theme.h"

namespace {

constexpr float wheelStep = 90;
constexpr float friction = 2.5f; // these three are rates of decay, per second
constexpr float springBack = 14;
constexpr float speedSmoothing = 25;
constexpr float restingSpeed = 8;
constexpr float elasticLength = 140;

/// Beside the view nothing is cut off for this far, which leaves room for badges and glows.
constexpr float sideRoom = 16;
/// A row's overlays may be in sight while the row itself is this far out of it.
constexpr float cullMargin = 48;
constexpr float thumbThickness = 7;
constexpr float thumbGap = 3;
constexpr float shortestThumb = 40;

} // namespace

ScrollView::ScrollView(Axis axis)
    : scrollAxis(axis), thumb(Resources::Instance().LoadSprite(theme.scrollThumb.sprite)) {
    Grow().BlockTaps().Add(contentBox = Make<Box>(axis));
}

std::optional<Rect> ScrollView::ClipRect() const {
    const Edges outward = scrollAxis == Axis::Vertical ? Edges::Of(-sideRoom, 0) : Edges::Of(0, -sideRoom);
    return outward.Shrink(ContentRect());
}

Vec2 ScrollView::MeasureContent(float widthLimit) {
    return contentBox->Measure(scrollAxis == Axis::Vertical ? widthLimit : unlimited);
}

void ScrollView::ArrangeContent(const Rect& room) {
    const Vec2 wanted = MeasureContent(room.Size().x);
    Rect whole = room;
    // The start edge stays put and the far end moves out: content 1000 tall in a view of 400 gives
    // a range of 600.
    if (scrollAxis == Axis::Vertical) {
        viewLength = room.Size().y;
        range = std::max(0.f, std::round(wanted.y - viewLength));
        whole.min.y -= std::max(0.f, wanted.y - viewLength);
    } else {
        viewLength = room.Size().x;
        range = std::max(0.f, std::round(wanted.x - viewLength));
        whole.max.x += std::max(0.f, wanted.x - viewLength);
    }
    contentBox->PlaceIn(whole, Align::Stretch, Align::Stretch);
    // The slot at scroll 0, from which `MoveTo` counts, so it must be taken before that runs.
    contentHome = contentBox->slot;

    if (const std::optional<float> share = std::exchange(wantedScroll, std::nullopt)) {
        JumpTo(range * (scrollAxis == Axis::Vertical ? 1 - *share : *share));
    } else {
        // A moving view may be past its end, and cutting it off here would break the elastic
        // motion. At rest it is brought back when the content has shrunk.
        MoveTo(dragging || speed != 0 ? scrolled : std::min(scrolled, range));
    }
}

float ScrollView::GetScroll() const {
    const float share = range > 0 ? std::clamp(scrolled / range, 0.f, 1.f) : 0;
    return wantedScroll.value_or(scrollAxis == Axis::Vertical ? 1 - share : share);
}

void ScrollView::SetScroll(float normalized) {
    // `range` has to include new rows before the share is turned into a distance. A disabled view
    // keeps the share for its next layout.
    if (IsEnabled()) ForceLayout();
    wantedScroll = normalized;
    if (IsEnabled()) {
        ArrangeContent(ContentRect());
    } else {
        InvalidateLayout();
    }
}

void ScrollView::Reveal(Widget& widget, float margin) {
    ForceLayout();
    const Rect place = (WorldTransform().Inverse() * widget.WorldTransform()).Bounds(widget.Bounds());
    const Rect room = ContentRect();
    const bool isVertical = scrollAxis == Axis::Vertical;
    // Positive lengths scroll onward. In a view from 0 to 400, a widget from -50 to 30 has
    // `pastEnd` 50 and `pastStart` 370, so the move is 50. For a widget longer than the view
    // `pastStart` is the smaller and wins, which shows its start.
    const float pastEnd = isVertical ? room.min.y - place.min.y : place.max.x - room.max.x;
    const float pastStart = isVertical ? room.max.y - place.max.y : place.min.x - room.min.x;
    // The margin counts only when there is something to scroll for.
    const float move = std::min(std::max(pastEnd, 0.f), pastStart);
    JumpTo(scrolled + (move > 0 ? move + margin : move < 0 ? move - margin : 0));
}

void ScrollView::JumpTo(float distance) {
    speed = 0;
    MoveTo(std::clamp(distance, 0.f, range));
}

void ScrollView::MoveTo(float distance) {
    scrolled = distance;
    contentBox->slot = contentHome + (scrollAxis == Axis::Vertical ? Vec2(0, scrolled) : Vec2(-scrolled, 0));
    // Subclasses may place content here, so culling has to come after it.
    OnSightChanged(scrolled, scrolled + viewLength);
    Cull(*contentBox, contentBox->slot, Edges::Of(-cullMargin, -cullMargin).Shrink(Bounds()));
}

void ScrollView::Cull(Widget& widget, Vec2 center, const Rect& sight) {
    for (Widget* child : widget.FlowChildren()) {
        const Rect place = Rect::Around(center + child->slot, child->GetSize());
        const bool outOfSight = place.max.x < sight.min.x || place.min.x > sight.max.x || place.max.y < sight.min.y ||
                                place.min.y > sight.max.y;
        if (std::exchange(child->culled, outOfSight) && !outOfSight && child->layoutStale) child->InvalidateLayout();
        // A nested scroll view culls its own content whenever it moves.
        if (!outOfSight && !dynamic_cast<ScrollView*>(child)) Cull(*child, place.Center(), sight);
    }
}

float ScrollView::Overshoot() const {
    return scrolled - std::clamp(scrolled, 0.f, range);
}

bool ScrollView::OnDragBegin(Vec2 movement) {
    const bool isVertical = std::abs(movement.y) >= std::abs(movement.x);
    dragging = CanScroll() && isVertical == (scrollAxis == Axis::Vertical);
    if (dragging) speed = draggedThisFrame = 0;
    return dragging;
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
    const float target = scrolled + Along(movement);
    const float inside = std::clamp(target, 0.f, range);
    float reached = target;
    if (std::abs(target - inside) > std::abs(Overshoot())) { // pulling further past an end, which resists ever more
        // With the end at 600, a first pull of 28 goes 140 * (1 - exp(-0.1)), about 13.3, to
        // 613.3. Each step covers at most what is left of `elasticLength`, so further pulling
        // cannot exceed it.
        const float from = inside + (Overshoot() * (target - inside) > 0 ? Overshoot() : 0);
        const float left = std::max(0.f, elasticLength - std::abs(from - inside));
        const float pull = std::abs(target - from) / (2 * elasticLength);
        reached = from + std::copysign(left * (1 - std::exp(-pull)), target - inside);
    }
    draggedThisFrame += reached - scrolled;
    MoveTo(reached);
}

bool ScrollView::OnWheel(Vec2 notches) {
    const float distance = (scrollAxis == Axis::Vertical ? -notches.y : notches.x - notches.y) * wheelStep;
    if (!CanScroll() || std::clamp(scrolled + distance, 0.f, range) == scrolled) return false;
    JumpTo(scrolled + distance);
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        const float latest = std::exchange(draggedThisFrame, 0) / seconds;
        // The weight depends on the frame's length, so the smoothing is alike at different frame
        // rates: at 1/60 s the old speed counts for about 66%. A finger held still feeds in zeros,
        // so the speed dies down before it lets go.
        speed = glm::mix(latest, speed, std::exp(-speedSmoothing * seconds));
    } else if (speed != 0 || Overshoot() != 0) {
        const Input& input = Input::Instance();
        // A press stops the glide, but `Coast` still springs back an overshoot.
        if (input.WasPressed() && CanvasBounds().Contains(input.CanvasPosition())) speed = 0;
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    speed *= std::exp(-(overshoot == 0 ? friction : 2 * springBack) * seconds);
    if (std::abs(speed) < restingSpeed) speed = 0;
    // Below half a unit it snaps to the end, which exponential decay alone would take long to
    // reach. An overshoot of 30 is about 23.8 after 1/60 s.
    const float remaining = std::abs(overshoot) < 0.5f ? 0 : overshoot * std::exp(-springBack * seconds);
    const float next = std::clamp(scrolled, 0.f, range) + remaining + speed * seconds;
    MoveTo(std::clamp(next, -elasticLength, range + elasticLength));
}

void ScrollView::Draw(Painter& painter) {
    Widget::Draw(painter);
    if (!CanScroll()) return;
    // A view of 400 with a range of 600 gets a thumb of 160; scrolled to 300, it starts at 0.5 *
    // 240 = 120. `CanScroll` has ruled out a range of 0, by which the next line divides.
    const float length = std::max(shortestThumb, viewLength * viewLength / (viewLength + range));
    const float start = std::clamp(scrolled / range, 0.f, 1.f) * (viewLength - length);
    const Rect room = ContentRect();
    const float aside = thumbGap + thumbThickness / 2;
    const bool isVertical = scrollAxis == Axis::Vertical;
    const Vec2 center = isVertical ? Vec2(room.max.x + aside, room.max.y - start - length / 2)
                                   : Vec2(room.min.x + start + length / 2, room.min.y - aside);
    const Vec2 size = isVertical ? Vec2(thumbThickness, length) : Vec2(length, thumbThickness);
    painter.DrawSprite(thumb, Rect::Around(center, size), {.sliceScale = thumbThickness / thumb.Size().x});
}
