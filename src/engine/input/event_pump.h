#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class Window;
union SDL_Event;

/// What the window asks of the main loop.
enum class WindowRequest { Suspend, Resume, Quit };

/// Turns the window's events into `Input`'s: the left mouse button is the finger and Escape the back key. It also opens
/// the input method while a field is being edited.
class EventPump final {
public:
    explicit EventPump(const Window& window);

    /// Call before `Input::BeginFrame`.
    std::vector<WindowRequest> Poll();

private:
    Vec2 ToCanvas(int x, int y) const;
    void Translate(const SDL_Event& event);
    void FollowTextEntry();

    const Window& window;
    std::optional<Rect> textEntryArea;
    Vec2 pointer{0, 0};
    bool composing = false;
};
