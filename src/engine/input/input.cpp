/*
 * Holds events back until a frame begins, then applies them in order to flags that last for one
 * frame and to state that carries over, such as the held keys and the pointer's position.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/registry.h"
#include "engine/render/aspect_camera.h"
#include "engine/scene/camera.h"

Input& Input::Instance() {
    return Shared<Input>();
}

void Input::QueueKeyStroke(Key key) {
    Queue(InputEvent::KeyDown(key));
    Queue(InputEvent::KeyUp(key));
}

void Input::BeginFrame() {
    pressed = released = overUi = backPressed = false;
    // The queue is emptied before anything runs, so an event that `interceptBack` queues waits for
    // the next frame.
    events = std::exchange(queued, {});
    for (const InputEvent& event : events) Apply(event);
    if (backPressed && interceptBack && interceptBack()) ConsumeBack();
}

Vec2 Input::WorldPosition() const {
    return Camera::CanvasToWorld(position);
}

Vec2 Input::ScreenPosition() const {
    return AspectCamera::Instance().CanvasToScreen(position);
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case PointerDown:
        down = pressed = true;
        position = event.point;
        break;
    case PointerMove: position = event.point; break;
    case PointerUp: position = event.point; [[fallthrough]];
    // Only a finger that was down counts as released, and `|=` keeps a release seen earlier in the
    // same frame.
    case PointerCancel: released |= std::exchange(down, false); break;
    case KeyDown:
        heldKeys.insert(event.key);
        backPressed |= event.key == Key::Back;
        break;
    case KeyUp: heldKeys.erase(event.key); break;
    case Wheel:
    case Typed:
    case Composing: break;
    }
}
