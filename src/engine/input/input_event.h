#pragma once

#include <string>

#include "engine/core/geometry.h"

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Something the player did, in the game's own terms. The window and the test driver both speak in these.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The finger is gone without having been lifted, as when the window is minimised: nothing is clicked.
        PointerCancel,
        Wheel,
        KeyDown,
        KeyUp,
        /// Text that was typed, pasted or confirmed in the input method.
        Typed,
        /// The input method's unconfirmed text, in place of any earlier one.
        Composing,
    };

    Kind kind;
    /// In canvas units.
    Vec2 point{0, 0};
    /// Notches of the wheel; positive is up and to the right.
    Vec2 wheel{0, 0};
    Key key = Key::Back;
    std::string text;

    static InputEvent PointerDown(Vec2 point) { return {.kind = Kind::PointerDown, .point = point}; }
    static InputEvent PointerMove(Vec2 point) { return {.kind = Kind::PointerMove, .point = point}; }
    static InputEvent PointerUp(Vec2 point) { return {.kind = Kind::PointerUp, .point = point}; }
    static InputEvent PointerCancel() { return {.kind = Kind::PointerCancel}; }
    static InputEvent Wheel(Vec2 point, Vec2 notches) {
        return {.kind = Kind::Wheel, .point = point, .wheel = notches};
    }
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent Typed(std::string text) { return {.kind = Kind::Typed, .text = std::move(text)}; }
    static InputEvent Composing(std::string text) { return {.kind = Kind::Composing, .text = std::move(text)}; }
};
