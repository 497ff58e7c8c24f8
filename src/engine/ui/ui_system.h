#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/seconds.h"
#include "engine/scene/handle.h"

class Widget;
struct InputEvent;

/// Hands the frame's input to the widgets, and lays out those that have changed.
/// A frame goes: `Input::BeginFrame`, `DispatchInput`, `World::Step`, `Layout`, drawing.
class UiSystem final {
public:
    static UiSystem& Instance();

    void DispatchInput();
    void Layout();

    /// The widget that a tap on that point of the canvas would reach, be it only to block it.
    Widget* WidgetAt(Vec2 point) const;

    /// Sends keys and text to that widget until a press lands outside it, the back key is pressed or it is disabled.
    void SetFocus(Widget* widget);
    Widget* Focused() const { return focus.Get(); }

    /// Plays the sound of a button. The game supplies it.
    std::function<void()> playClickSound;
    /// How far, in the screen's pixels, a finger moves before a press becomes a drag. The game sets it for the screen.
    int dragThreshold = 12;

private:
    friend class Widget;

    void Dispatch(const InputEvent& event);
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void BeginDrag(Vec2 movement);
    void EndDrag();
    void EndPress();
    void KeepHolding();
    void Keyboard(const InputEvent& event);

    std::vector<Handle<Widget>> stale;
    Handle<Widget> focus;

    /// One touch, from the finger going down to its coming up.
    struct Touch {
        Handle<Widget> landedOn;
        Handle<Widget> pressed; // the same, for as long as it counts as a press
        Handle<Widget> dragged;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
        Seconds nextHold{};
        bool isDown = false;
        bool beganOnUi = false;
        bool held = false;
    } touch;
};
