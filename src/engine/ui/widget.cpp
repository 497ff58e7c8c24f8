/*
 * Sizes, places and draws rectangles nested in one another. A change marks a widget stale, and the
 * mark climbs until a widget shields its ancestors from it; that one is queued with `UiSystem`.
 * Layout then runs downwards: measuring gathers the sizes the children wish for under a width
 * limit, and `Resize` gives the children their slots and sizes, which resizes their own children
 * in turn. Cached measurements and the stale flag end the descent where nothing has changed.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"

namespace {

/// How far from the room's centre, towards its end, something goes that leaves so much of it spare.
float Shift(Align align, float spare) {
    return align == Align::Start ? -spare / 2 : align == Align::End ? spare / 2 : 0;
}

} // namespace

struct Widget::Backdrop {
    Sprite sprite;
    Color tint;
};

Widget::Widget(std::string name) : Chainable(std::move(name)) {
    QueueLayout();
}

// Defined here because the header only declares `Backdrop`, and its `unique_ptr` needs the whole
// type to delete it.
Widget::~Widget() = default;

Widget* Widget::ParentWidget() const {
    return dynamic_cast<Widget*>(Parent());
}

Transform Widget::CanvasTransform() const {
    for (const Node* node = this; node; node = node->Parent()) {
        if (node->fixedToScreen) return Transform::Of({0, 0}, 0, Vec2(canvasUnitsPerWorldUnit)) * WorldTransform();
    }
    return Camera::View() * WorldTransform();
}

void Widget::SetBackground(const Surface& surface) {
    backdropLook.reset();
    if (!surface.sprite.empty()) {
        backdropLook =
            std::make_unique<Backdrop>(Backdrop{Resources::Instance().LoadSprite(surface.sprite), surface.tint});
    }
    blocksTaps |= surface.blocksTaps;
    // Only the first surface brings its padding, so that a change of look moves nothing.
    if (layoutRules.padding.Total() == Vec2(0) && surface.padding.Total() != Vec2(0)) Padding(surface.padding);
}

void Widget::Draw(Painter& painter) {
    DrawBackground(painter, Bounds(), {});
}

void Widget::DrawBackground(Painter& painter, const Rect& rect, Color tint) const {
    if (backdropLook) painter.DrawSprite(backdropLook->sprite, rect, {.tint = backdropLook->tint * tint});
}

std::optional<Rect> Widget::ClipRect() const {
    return clipsChildren ? std::optional(Bounds()) : std::nullopt;
}

TapActions& Widget::Taps() {
    // Merely asking for the actions makes the widget tappable, as `IsTappable` checks only that
    // they exist.
    if (!tapActions) tapActions = std::make_unique<TapActions>();
    return *tapActions;
}

void Widget::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) OnStateChanged();
}

void Widget::OnClicked() {
    // A copy, as the action may replace itself.
    if (const std::function<void()> click = Taps().click) click();
}

LayoutRules& Widget::EditLayout() {
    // Marking comes before the caller's edit, so the edit must be made before the next layout. The
    // parent is told separately, as a fixed size would stop the mark here though the alignment or
    // anchor may change.
    InvalidateLayout();
    if (Widget* parent = ParentWidget()) parent->InvalidateLayout();
    return layoutRules;
}

void Widget::ForceLayout() {
    UiSystem::Instance().Layout();
}

void Widget::InvalidateLayout() {
    MarkStale(/*waitsUntilSeen=*/false);
}

void Widget::InvalidateLayoutOnceSeen() {
    MarkStale(/*waitsUntilSeen=*/true);
}

void Widget::InvalidateArrangement() {
    layoutStale = true;
    QueueLayout();
}

void Widget::MarkStale(bool waitsUntilSeen) {
    measurements = {};
    layoutStale = true;
    // The stale flag stays set, but while the widget is culled nothing is queued and the parent is
    // not told.
    if (waitsUntilSeen && culled) return;
    // A fixed size shields the ancestors from whatever happens inside, and so does taking no part in their layout.
    Widget* parent = layoutRules.IsFixed() || !IsActive() ? nullptr : ParentWidget();
    if (parent) {
        parent->MarkStale(waitsUntilSeen);
    } else {
        QueueLayout();
    }
}

void Widget::QueueLayout() {
    if (!std::exchange(layoutQueued, true)) UiSystem::Instance().stale.emplace_back(*this);
}

void Widget::LayOutAlone() {
    layoutQueued = false;
    if (IsDestroyed()) return;
    // Without a widget above, the size is its own wish. With one, the size last given is kept and
    // only the inside is laid out again.
    if (!ParentWidget()) {
        Resize(Measure(unlimited));
    } else if (everLaidOut && IsActive() && !ParentWidget()->layoutStale) {
        // A stale parent is about to do this, and with the new size.
        Resize(laidOutSize);
    }
}

Vec2 Widget::Measure(float widthLimit) {
    if (layoutRules.IsFixed()) return layoutRules.minSize;
    widthLimit = layoutRules.Clamp({widthLimit, 0}).x;
    // Measured at a limit of 300 with a width of 120, it answers 200 from here, but 100 is
    // measured anew. An unused entry, with limit -1 and width 0, matches nothing.
    for (const Measurement& known : measurements) {
        // Less room changes nothing for as long as what was measured still fits.
        if (widthLimit <= known.widthLimit && widthLimit >= known.size.x) return known.size;
    }
    const Vec2 padding = layoutRules.padding.Total();
    Vec2 size = layoutRules.Clamp(MeasureContent(std::max(0.f, widthLimit - padding.x)) + padding);
    size.x = std::min(size.x, widthLimit);
    measurements = {Measurement{widthLimit, size}, measurements.front()};
    return size;
}

Vec2 Widget::SizeIn(Vec2 room, Align horizontal, Align vertical) {
    // Width is settled first because the height is measured for it. The clamp comes last, so the
    // widget's own rules win over the room.
    const float width = layoutRules.Clamp({horizontal == Align::Stretch ? room.x : Measure(room.x).x, 0}).x;
    return layoutRules.Clamp({width, vertical == Align::Stretch ? room.y : std::min(Measure(width).y, room.y)});
}

void Widget::PlaceIn(const Rect& room, Align horizontal, Align vertical) {
    horizontal = layoutRules.alignX.value_or(horizontal);
    vertical = layoutRules.alignY.value_or(vertical);
    const Vec2 size = SizeIn(room.Size(), horizontal, vertical);
    const Vec2 spare = room.Size() - size;
    // In a room of 100 by 100 around (0, 0), a size of 60 by 20 at Start on both axes leaves 40
    // and 80 spare, so the slot is (-20, 40): Start means the greater y.
    slot = room.Center() + Vec2(Shift(horizontal, spare.x), -Shift(vertical, spare.y));
    Resize(size);
}

void Widget::PlaceOverlay(const Rect& parentBounds) {
    const Align horizontal = layoutRules.alignX.value_or(Align::Center);
    const Align vertical = layoutRules.alignY.value_or(Align::Center);
    // Unless it is stretched over its parent, an overlay may well be the larger of the two.
    const Vec2 room{horizontal == Align::Stretch ? parentBounds.Size().x : canvasSize.x,
                    vertical == Align::Stretch ? parentBounds.Size().y : unlimited};
    const Vec2 size = SizeIn(room, horizontal, vertical);
    // If anchor and pivot both give (0.5, 0.5), an overlay of 40 by 20 in a parent of 200 by 100
    // lands at (80, 40) plus the offset, corner on corner.
    slot = AnchorPoint(*layoutRules.anchor) * parentBounds.Size() - AnchorPoint(layoutRules.pivot) * size +
           layoutRules.offset;
    Resize(size);
}

void Widget::Resize(Vec2 size) {
    // The stale flag gets an unchanged size past this check, which is how `InvalidateArrangement`
    // has the children placed anew.
    if (!layoutStale && size == laidOutSize) return;
    laidOutSize = size;
    everLaidOut = true;
    layoutStale = false;
    ForEachActiveChild([this](Node& node) {
        auto* child = dynamic_cast<Widget*>(&node);
        if (child && child->layoutRules.anchor) child->PlaceOverlay(Bounds());
    });
    ArrangeContent(ContentRect());
}

std::vector<Widget*> Widget::FlowChildren() const {
    std::vector<Widget*> flow;
    ForEachActiveChild([&flow](Node& node) {
        auto* child = dynamic_cast<Widget*>(&node);
        if (child && !child->layoutRules.anchor) flow.push_back(child);
    });
    return flow;
}

Vec2 Widget::MeasureContent(float widthLimit) {
    Vec2 largest{0, 0};
    for (Widget* child : FlowChildren()) largest = glm::max(largest, child->Measure(widthLimit));
    return largest;
}

void Widget::ArrangeContent(const Rect& room) {
    for (Widget* child : FlowChildren()) child->PlaceIn(room, stackAlign, stackAlign);
}
