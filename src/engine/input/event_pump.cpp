/*
 * Drains SDL's event queue and turns it into two streams: input events queued on Input, and window
 * requests returned to the caller of Poll. Each Poll first brings SDL's text input in line with
 * the area Input asks for, then passes every event through RequestOf and Translate. Between events
 * the pump remembers the last pointer position, whether a composition is under way and the text
 * area it last applied.
 */
#include "engine/input/event_pump.h"

#include <memory>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/window.h"

namespace {

// Covers only keys that act as commands. Ordinary characters arrive as text events instead, so
// their key codes give nothing here.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
    }
}

// Ctrl+V, Cmd+V on a Mac, or Shift+Insert. Neither V nor Insert is known to KeyOf, so a paste does
// not queue a key press as well.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// Takes over a text that SDL has allocated.
std::string Take(char* text) {
    // Frees the text on return, after it has been copied into the result; a null pointer gives an
    // empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

std::optional<WindowRequest> RequestOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowRequest::Quit;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowRequest::Suspend;
    case SDL_WINDOWEVENT_RESTORED:
    // Maximizing a window that was never minimized also lands here, so a Resume can come without a
    // Suspend before it.
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowRequest::Resume;
    default: return std::nullopt;
    }
}

} // namespace

EventPump::EventPump(const Window& window) : window(window) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1"); // or a long composition arrives in pieces
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput(); // it starts switched on, and the input method would take keys that are meant for the game
}

std::vector<WindowRequest> EventPump::Poll() {
    // Goes first, so that a change of the text area since the last poll takes effect before new
    // events are read.
    FollowTextEntry();
    std::vector<WindowRequest> requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const std::optional<WindowRequest> request = RequestOf(event);
        if (request) requests.push_back(*request);
        // Ends a press that is still held, as its release may not reach a minimized window.
        if (request == WindowRequest::Suspend) Input::Instance().Queue(InputEvent::PointerCancel());
        Translate(event);
    }
    return requests;
}

Vec2 EventPump::ToCanvas(int x, int y) const {
    // Goes from window points to screen pixels and then to the canvas; the two differ where a
    // point covers more than one pixel.
    return AspectCamera::Instance().ScreenToCanvas(window.PointToScreen(Vec2(x, y)));
}

void EventPump::Translate(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Kept because the wheel case below reports its movement at the last known position.
        pointer = ToCanvas(event.motion.x, event.motion.y);
        input.Queue(InputEvent::PointerMove(pointer));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pointer = ToCanvas(event.button.x, event.button.y);
        input.Queue(event.button.state == SDL_PRESSED ? InputEvent::PointerDown(pointer)
                                                      : InputEvent::PointerUp(pointer));
        break;
    case SDL_MOUSEWHEEL: input.Queue(InputEvent::Wheel(pointer, {event.wheel.preciseX, event.wheel.preciseY})); break;
    case SDL_KEYDOWN:
        if (IsPaste(event.key.keysym)) input.Queue(InputEvent::Typed(Take(SDL_GetClipboardText())));
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            // Holding Escape must not close dialog after dialog, nor may cancelling a composition close one.
            if (*key != Key::Back || !(event.key.repeat || composing)) input.Queue(InputEvent::KeyDown(*key));
        }
        break;
    case SDL_KEYUP:
        // Releases are not filtered as presses are, so a Back release can arrive without a queued
        // press.
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) input.Queue(InputEvent::KeyUp(*key));
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition, which lets Back through again.
        composing = false;
        input.Queue(InputEvent::Typed(event.text.text));
        break;
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
        // The plain event carries its text in a fixed array, which is copied, while the extended
        // one points to memory that the receiver must free, hence Take.
        std::string text = event.type == SDL_TEXTEDITING ? std::string(event.edit.text) : Take(event.editExt.text);
        // An empty text means the composition is over. This has to be read before the text is
        // moved away.
        composing = !text.empty();
        input.Queue(InputEvent::Composing(std::move(text)));
        break;
    }
    default: break;
    }
}

void EventPump::FollowTextEntry() {
    const std::optional<Rect> area = Input::Instance().textEntryArea;
    if (area == textEntryArea) return;
    if (!area) {
        // Once text input stops, no further event may come to reset this, and Back would stay
        // blocked.
        composing = false;
        SDL_StopTextInput();
    } else {
        const Rect pixels = AspectCamera::Instance().ToScreen().Bounds(*area);
        // The size of one point in pixels. Dividing by it undoes PointToScreen, which holds as
        // long as that mapping is a pure scale: at a density of 2, pixel 300 is point 150.
        const Vec2 density = window.PointToScreen({1, 1});
        const glm::ivec2 corner = pixels.min / density;
        const glm::ivec2 size = pixels.Size() / density;
        const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
        // An area that only moves or changes size updates the rectangle without starting text
        // input again.
        if (!textEntryArea) SDL_StartTextInput();
    }
    textEntryArea = area;
}
