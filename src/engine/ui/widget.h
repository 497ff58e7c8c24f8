#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/chainable.h"
#include "engine/ui/layout.h"

struct InputEvent;

/// What a tappable widget does; set through `OnClick` and its like.
struct TapActions {
    std::function<void()> click;
    std::function<void()> press;
    std::function<void()> release;
    std::function<void()> hold;
    bool repeats = false;
};

/// A node with a rectangle, which is laid out and can be tapped. Its origin is the rectangle's centre.
///
/// A plain widget stacks its children on one another and takes the size of the largest, which makes it the base for a
/// row, a dialog or any other part of a screen. Children that are not widgets stay at the centre. The layout writes
/// only `slot` and the size, and only where something has changed. The setters are in `Chainable`.
class Widget : public Chainable<Widget, Node> {
public:
    explicit Widget(std::string name = {});
    ~Widget() override;

    /// As of the last layout.
    Vec2 GetSize() const { return laidOutSize; }
    Rect Bounds() const { return Rect::Around({0, 0}, laidOutSize); }
    /// From its own coordinates to canvas units.
    Transform CanvasTransform() const;
    Rect CanvasBounds() const { return CanvasTransform().Bounds(Bounds()); }
    /// Lays out now, instead of at the end of the frame, for code that needs sizes or places at once.
    void ForceLayout();

    const LayoutRules& GetLayout() const { return layoutRules; }
    LayoutRules& EditLayout();
    Widget* ParentWidget() const;

    void SetBackground(const Surface& surface);
    void SetClipsChildren(bool value) { clipsChildren = value; }
    bool HasBackground() const { return backdropLook != nullptr; }
    /// A mark meant to lie over other things, such as a badge on an icon or a count on a portrait, together with all
    /// that is in it. Other texts on the screen must keep clear of one another.
    void SetOverlapsOthers(bool value) { overlapsOthers = value; }
    bool OverlapsOthers() const { return overlapsOthers; }

    TapActions& Taps();
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }
    void SetIgnoresTaps(bool value) { ignoresTaps = value; }
    /// Whether a tap on it does something, when it is interactable.
    bool IsTappable() const { return tapActions != nullptr; }
    /// Whether the finger is down on it.
    bool IsPressed() const { return fingerOn; }

    /// The size it would like when it may be that wide. For containers.
    Vec2 Measure(float widthLimit);
    /// Puts it in that part of its parent, aligned so unless its own rules say otherwise. For containers.
    void PlaceIn(const Rect& room, Align horizontal, Align vertical);

    void Draw(Painter& painter) override;
    std::optional<Rect> ClipRect() const override;

protected:
    /// The size of the content, without padding.
    virtual Vec2 MeasureContent(float widthLimit);
    virtual void ArrangeContent(const Rect& room);
    /// The active children that take room.
    std::vector<Widget*> FlowChildren() const;
    Rect ContentRect() const { return layoutRules.padding.Shrink(Bounds()); }
    /// The content has changed, and with it perhaps the size.
    void InvalidateLayout();
    /// The same for a change that can wait for as long as the widget is scrolled out of sight.
    void InvalidateLayoutOnceSeen();
    /// The children must be placed anew, though no size has changed.
    void InvalidateArrangement();
    void DrawBackground(Painter& painter, const Rect& rect, Color tint) const;
    /// How a plain widget aligns its children.
    Align stackAlign = Align::Stretch;

    /// Points are in the widget's own coordinates.
    virtual bool HitTest(Vec2 point) const { return (blocksTaps || IsTappable()) && Bounds().Contains(point); }
    virtual void OnPointerDown(Vec2) {}
    /// `IsPressed` or `IsInteractable` has changed.
    virtual void OnStateChanged() {}
    virtual void OnClicked();
    /// Offered to the pressed widget and then to its ancestors once the finger has moved; taking it cancels the click.
    virtual bool OnDragBegin(Vec2 /*movement*/) { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
    virtual void OnDragEnd() {}
    /// Offered likewise; true when it was used.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
    /// Keys and text, while it has the focus.
    virtual void OnKeyboard(const InputEvent&) {}
    virtual void OnFocusLost() {}

    void OnChildrenChanged() override { InvalidateLayout(); }

private:
    friend class UiSystem;
    friend class ScrollView;

    struct Measurement {
        float widthLimit = -1;
        Vec2 size{0, 0};
    };

    void MarkStale(bool waitsUntilSeen);
    void QueueLayout();
    void LayOutAlone();
    void Resize(Vec2 size);
    void PlaceOverlay(const Rect& parentBounds);
    Vec2 SizeIn(Vec2 room, Align horizontal, Align vertical);

    LayoutRules layoutRules;
    std::array<Measurement, 2> measurements; // the newest first
    Vec2 laidOutSize{0, 0};
    bool everLaidOut = false;
    bool layoutStale = true;
    bool layoutQueued = false;

    struct Backdrop;
    std::unique_ptr<Backdrop> backdropLook;
    bool clipsChildren = false;
    bool overlapsOthers = false;

    std::unique_ptr<TapActions> tapActions;
    bool interactable = true;
    bool blocksTaps = false;
    bool ignoresTaps = false;
    bool fingerOn = false;
};
