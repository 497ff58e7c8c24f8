/*
 * Widens the scene fixture's frame with input and layout. Queued events are dispatched before the
 * world steps, and layout comes last, so a tap meets the widgets where the previous frame left
 * them.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "support/scene_fixture.h"

/// An empty canvas, and a finger whose taps go through hit-testing.
class UiFixture : public SceneFixture {
protected:
    void Step() override {
        Time::Advance(frameLength);
        Input::Instance().BeginFrame();
        UiSystem::Instance().DispatchInput();
        World::Instance().Step();
        UiSystem::Instance().Layout();
    }

    /// Puts it on the canvas and lays it out.
    template <class T>
    T& Show(T& widget) {
        canvas.Add(widget);
        // The frame ends with a layout, which gives the widget the bounds that a tap aims at.
        Step();
        return widget;
    }

    /// All in one frame.
    template <class... Events>
    void Send(Events... events) {
        (Input::Instance().Queue(std::move(events)), ...);
        Step();
    }

    void Tap(Vec2 point) { Send(InputEvent::PointerDown(point), InputEvent::PointerUp(point)); }
    void Tap(const Widget& widget) { Tap(widget.CanvasBounds().Center()); }
    void Press(Key key) { Send(InputEvent::KeyDown(key), InputEvent::KeyUp(key)); }

    void Drag(Vec2 from, Vec2 to) {
        // With the press and the release a drag takes twelve frames. From 0 to 100 the moves land
        // on 10, 20 and so on up to 100 itself.
        constexpr int frames = 10;
        Send(InputEvent::PointerDown(from));
        for (int i = 1; i <= frames; ++i) Send(InputEvent::PointerMove(glm::mix(from, to, float(i) / frames)));
        Send(InputEvent::PointerUp(to));
    }

    Canvas& canvas = Spawn<Canvas>();
};
