/*
 * Opens the desktop window and draws the scene into it. SDL's video is started first, then the
 * window is made, then a graphics card device or, where that gives none, one that draws in memory
 * and copies its picture to the window. The camera is fitted to the window's current pixels before
 * each picture, so a resize shows in the next one.
 */
#include "engine/render/window.h"

#include <stdexcept>

#include <SDL2/SDL.h>

#include "engine/render/aspect_camera.h"
#include "engine/render/gpu_device.h"
#include "engine/render/renderer.h"
#include "engine/render/software_device.h"

namespace {

/// Leaves room for the title bar.
constexpr float shareOfDisplay = 0.92f;
constexpr float smallestScale = 0.25f;

[[noreturn]] void FailToOpen(const std::string& reason) {
    throw std::runtime_error("Cannot open a window: " + reason + ". The game needs a graphical desktop.");
}

/// For a desktop without a usable graphics card.
class SurfaceDevice final : public SoftwareDevice {
public:
    explicit SurfaceDevice(SDL_Window* window) : window(window) {}

    void EndFrame() override {
        SoftwareDevice::EndFrame();
        // Asked for every frame, as SDL makes the old surface invalid when the window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return;
        const Bitmap& frame = Picture();
        // The window may have changed size since the frame was drawn, so only the part that fits
        // both is copied.
        SDL_ConvertPixels(std::min(frame.Width(), surface->w), std::min(frame.Height(), surface->h),
                          SDL_PIXELFORMAT_RGBA32, frame.Row(0), frame.Width() * sizeof(Pixel), surface->format->format,
                          surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(window);
    }

private:
    SDL_Window* window;
};

SDL_Window* OpenWindow(const std::string& title) {
    SDL_Rect display;
    const bool known = SDL_GetDisplayUsableBounds(0, &display) == 0;
    const float scale = known ? AspectCamera(Vec2(display.w, display.h) * shareOfDisplay).PixelsPerUnit() : 1;
    const glm::ivec2 size(glm::round(canvasSize * scale));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailToOpen(SDL_GetError());
    const glm::ivec2 smallest(canvasSize * smallestScale);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

Vec2 Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
    // Starts at one, not zero, because `PointToScreen` divides by a result.
    glm::ivec2 size(1);
    getSize(window, &size.x, &size.y);
    return size;
}

} // namespace

Window::Video::Video() {
    // The hints come before the start of video, since that is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL would fall back on a driver whose windows nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Video, window and device are built in that order and destroyed in reverse, so the device goes
// while its window still exists, and the window while video still runs.
Window::Window(const std::string& title)
    : window(OpenWindow(title), SDL_DestroyWindow), device(OpenGpuDevice(window.get())) {
    if (!device) device = std::make_unique<SurfaceDevice>(window.get());
    UpdateViewport();
}

Window::~Window() = default;

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

// With two pixels to a point, (100, 50) becomes (200, 100).
Vec2 Window::PointToScreen(Vec2 point) const {
    return point * Measure(window.get(), SDL_GetWindowSizeInPixels) / Measure(window.get(), SDL_GetWindowSize);
}

void Window::DrawFrame(Color letterbox) {
    if (IsMinimized()) return;
    UpdateViewport();
    Renderer::Instance().DrawFrame(*device, AspectCamera::Instance(), letterbox);
}

void Window::UpdateViewport() {
    AspectCamera::Instance() = AspectCamera(Measure(window.get(), SDL_GetWindowSizeInPixels));
}
