/*
 * Hands the input of a frame to widgets, and lays out those that were marked stale.
 * `DispatchInput` first lets go of widgets that can no longer take part, then sends pointer events
 * to what `WidgetAt` finds and keys to the focused widget, and last checks for a held finger.
 * `touch` carries one finger from press to release, during which a press may turn into a drag but
 * not back. Actions can change or destroy widgets, so ending a press or a drag clears its state
 * before telling the widget.
 */
#include "engine/ui/ui_system.h"

#include <utility>

#include "engine/core/ranges.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/render/aspect_camera.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace {

constexpr Seconds holdDelay = 0.5s;
constexpr Seconds repeatInterval = 0.1s;

Widget* Enabled(const Handle<Widget>& widget) {
    return widget && widget->IsEnabled() ? widget.Get() : nullptr;
}

Widget* WidgetAbove(const Widget& widget) {
    return widget.Parent() ? widget.Parent()->GetInParents<Widget>() : nullptr;
}

/// Takes a copy, as an action may replace itself.
void Run(std::function<void()> action) {
    if (action) action();
}

} // namespace

UiSystem& UiSystem::Instance() {
    return Shared<UiSystem>();
}

void UiSystem::Layout() {
    while (!stale.empty()) {
        // Taking the list away lets a layout mark further widgets, which go into the next round.
        for (const Handle<Widget>& widget : std::exchange(stale, {})) {
            if (widget) widget->LayOutAlone();
        }
    }
}

Widget* UiSystem::WidgetAt(Vec2 point) const {
    // The flag covers everything below the widget that has it.
    const auto ignoresTaps = [](const Widget* widget) {
        while (widget && !widget->ignoresTaps) widget = WidgetAbove(*widget);
        return widget != nullptr;
    };
    const std::vector<PlacedNode> order = DrawOrder();
    for (const PlacedNode& placed : Backwards(order)) {
        // A flat transform has no inverse to bring the point into the widget's coordinates.
        if (placed.clip.IsEmpty() || !placed.clip.Contains(point) || placed.toCanvas.IsFlat()) continue;
        auto* widget = dynamic_cast<Widget*>(placed.node);
        if (widget && widget->HitTest(placed.toCanvas.Inverse() * point) && !ignoresTaps(widget)) return widget;
    }
    return nullptr;
}

void UiSystem::SetFocus(Widget* widget) {
    if (focus == widget) return;
    Input::Instance().textEntryArea.reset();
    // The new focus is in place before the old widget hears of it, so that widget no longer counts
    // as focused and may itself move the focus.
    if (const Handle<Widget> earlier = std::exchange(focus, widget)) earlier->OnFocusLost();
}

void UiSystem::DispatchInput() {
    Input& input = Input::Instance();
    if (!Enabled(focus)) {
        SetFocus(nullptr);
        // If the focus already equals null, `SetFocus` returns early without clearing the area.
        input.textEntryArea.reset();
    }
    if (touch.pressed && !(touch.pressed->IsEnabled() && touch.pressed->IsInteractable())) EndPress();
    if (touch.dragged && !touch.dragged->IsEnabled()) EndDrag();

    // Read before the events as well as after each, so that the frame in which a touch ends still
    // counts, and so does a tap that starts and ends within it.
    input.overUi = touch.isDown && touch.beganOnUi;
    for (const InputEvent& event : input.Events()) {
        Dispatch(event);
        input.overUi |= touch.isDown && touch.beganOnUi;
    }
    KeepHolding();
    if (!input.overUi && (input.IsHeld() || input.WasReleased())) input.overUi = WidgetAt(input.CanvasPosition());
}

void UiSystem::Dispatch(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::PointerDown: PointerDown(event.point); break;
    case InputEvent::Kind::PointerMove: PointerMove(event.point); break;
    case InputEvent::Kind::PointerUp: PointerUp(event.point); break;
    case InputEvent::Kind::PointerCancel:
        EndPress();
        EndDrag();
        touch = {};
        break;
    case InputEvent::Kind::Wheel:
        for (Widget* widget = WidgetAt(event.point); widget && !widget->OnWheel(event.wheel);) {
            widget = WidgetAbove(*widget);
        }
        break;
    default: Keyboard(event);
    }
}

void UiSystem::PointerDown(Vec2 point) {
    Dispatch(InputEvent::PointerCancel());
    Layout(); // an earlier tap of this frame may have opened something
    Widget* hit = WidgetAt(point);
    touch = {.landedOn = hit,
             .start = point,
             .last = point,
             .nextHold = Time::Real() + holdDelay,
             .isDown = true,
             .beganOnUi = hit != nullptr};
    if (focus && !(hit && hit->IsWithin(*focus))) SetFocus(nullptr);
    // `touch` is filled before this, so a press on a disabled widget still counts as one on the
    // UI.
    if (!hit || !hit->IsEnabled() || !hit->IsInteractable()) return;

    touch.pressed = hit;
    hit->fingerOn = true;
    hit->OnStateChanged();
    hit->OnPointerDown(hit->CanvasTransform().Inverse() * point);
    if (hit->tapActions) Run(hit->tapActions->press);
}

void UiSystem::PointerMove(Vec2 point) {
    if (!touch.isDown || point == touch.last) return;
    if (!touch.dragged) {
        const float pixels = glm::distance(point, touch.start) * AspectCamera::Instance().PixelsPerUnit();
        if (pixels > static_cast<float>(dragThreshold)) BeginDrag(point - touch.start);
        // Rewound so that the first `OnDrag` covers the whole way: from x 100 over 104 to 112 it
        // gets 12, not 8.
        if (touch.dragged) touch.last = touch.start;
    }
    const Vec2 movement = point - std::exchange(touch.last, point);
    if (Widget* dragged = Enabled(touch.dragged)) {
        const Transform toLocal = dragged->CanvasTransform().Inverse();
        dragged->OnDrag(toLocal * point, toLocal.Stretch(movement));
    } else if (Widget* pressed = Enabled(touch.pressed)) {
        const bool inside = WidgetAt(point) == pressed;
        if (std::exchange(pressed->fingerOn, inside) != inside) pressed->OnStateChanged();
    }
}

void UiSystem::PointerUp(Vec2 point) {
    // The last stretch may still start a drag, which ends the press and so rules out a click.
    PointerMove(point);
    Widget* pressed = Enabled(touch.pressed);
    const bool clicks = pressed && pressed->IsTappable() && !touch.held && WidgetAt(point) == pressed;
    Dispatch(InputEvent::PointerCancel());
    // The release action has run by now and may have disabled the widget.
    if (clicks && pressed->IsEnabled() && pressed->IsInteractable()) pressed->OnClicked();
}

void UiSystem::BeginDrag(Vec2 movement) {
    // When no widget accepts, `dragged` stays empty and the next move asks again.
    for (Widget* widget = Enabled(touch.landedOn); widget; widget = WidgetAbove(*widget)) {
        if (widget->IsInteractable() && widget->OnDragBegin(movement)) {
            touch.dragged = widget;
            EndPress();
            return;
        }
    }
}

void UiSystem::EndDrag() {
    if (const Handle<Widget> dragged = std::exchange(touch.dragged, nullptr)) dragged->OnDragEnd();
}

void UiSystem::EndPress() {
    const Handle<Widget> pressed = std::exchange(touch.pressed, nullptr);
    if (!pressed || pressed->IsDestroyed()) return;
    pressed->fingerOn = false;
    pressed->OnStateChanged();
    if (pressed->tapActions) Run(pressed->tapActions->release);
}

// Repeats take precedence over `hold`, and both set `held`, so lifting the finger does not click
// once more. A repeating button held for 0.75 s clicks at about 0.5, 0.6 and 0.7 s, at most once a
// frame.
void UiSystem::KeepHolding() {
    Widget* pressed = Enabled(touch.pressed);
    if (!pressed || !pressed->fingerOn || !pressed->tapActions || Time::Real() < touch.nextHold) return;
    const TapActions& actions = *pressed->tapActions;
    if (actions.repeats && WidgetAt(touch.last) == pressed) {
        touch.held = true;
        touch.nextHold = Time::Real() + repeatInterval;
        pressed->OnClicked();
    } else if (actions.hold && !std::exchange(touch.held, true)) {
        Run(actions.hold);
    }
}

void UiSystem::Keyboard(const InputEvent& event) {
    Widget* focused = Enabled(focus);
    if (!focused) return;
    if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Back) {
        // Reached just when an enabled widget has the focus; otherwise Back is not consumed here.
        Input::Instance().ConsumeBack();
        SetFocus(nullptr);
    } else {
        focused->OnKeyboard(event);
    }
}
