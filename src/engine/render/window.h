#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

class RenderDevice;
struct SDL_Window;

/// The desktop window: resizable, and at first as large as the display allows. It keeps the `AspectCamera` up to date.
class Window final {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    bool IsMinimized() const;
    /// From the position in a mouse event to screen pixels; they differ on a high-density display.
    Vec2 PointToScreen(Vec2 point) const;
    SDL_Window* Native() const { return window.get(); }
    const RenderDevice& Device() const { return *device; }

    /// Draws the scene and shows it. Does nothing while minimised.
    void DrawFrame(Color letterbox = Color::Rgb(0));

private:
    /// Keeps the system's video started for as long as the window lives.
    struct Video {
        Video();
        ~Video();
    };

    void UpdateViewport();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<RenderDevice> device;
};
