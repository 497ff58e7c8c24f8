#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/input_event.h"

/// The state of the finger and the keys in this frame, for code that polls. Widgets are told of taps instead.
/// A press and its release may fall in one frame, and both are then seen.
class Input final {
public:
    static Input& Instance();

    /// The event takes effect at the next `BeginFrame`.
    void Queue(InputEvent event) { queued.push_back(std::move(event)); }
    /// Queues a key going down and coming up again.
    void QueueKeyStroke(Key key);
    void BeginFrame();
    /// What happened since the frame before, in order.
    const std::vector<InputEvent>& Events() const { return events; }

    bool WasPressed() const { return pressed; }
    /// True in the frame of the press too, however short the press was.
    bool IsHeld() const { return down || pressed; }
    bool WasReleased() const { return released; }
    /// Whether a widget took this press, or lies under the finger now; the playfield should then leave it alone.
    bool IsPointerOverUi() const { return overUi; }

    Vec2 CanvasPosition() const { return position; }
    Vec2 WorldPosition() const;
    /// In pixels from the top left corner of the window.
    Vec2 ScreenPosition() const;

    bool WasBackPressed() const { return backPressed; }
    /// Hides this frame's back key from whoever asks later.
    void ConsumeBack() { backPressed = false; }
    /// Is offered the back key before anyone else, and hides it by answering true: for a screen that lies over the
    /// game.
    std::function<bool()> interceptBack;
    bool IsKeyHeld(Key key) const { return heldKeys.contains(key); }

    /// Where on the canvas text is being entered, if anywhere: the input method opens there.
    std::optional<Rect> textEntryArea;

private:
    friend class UiSystem;

    void Apply(const InputEvent& event);

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::set<Key> heldKeys;
    Vec2 position{0, 0};
    bool down = false;
    bool pressed = false;
    bool released = false;
    bool overUi = false;
    bool backPressed = false;
};
