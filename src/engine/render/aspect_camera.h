#pragma once

#include "engine/core/geometry.h"

/// Keeps the canvas at its designed shape on any screen: where it lies, as large as fits, centred between bars.
///
/// Screen coordinates are the window's pixels, from its top left with y down. Without a window the screen is as large
/// as the canvas.
class AspectCamera final {
public:
    explicit AspectCamera(Vec2 screenSize = canvasSize) : screenSize(glm::max(screenSize, Vec2(1))) {}
    static AspectCamera& Instance();

    Vec2 ScreenSize() const { return screenSize; }
    float PixelsPerUnit() const { return glm::min(screenSize.x / canvasSize.x, screenSize.y / canvasSize.y); }

    /// From canvas units to screen pixels.
    Transform ToScreen() const { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, screenSize / 2.f}; }
    Vec2 CanvasToScreen(Vec2 point) const { return ToScreen() * point; }
    /// The canvas's own rectangle on the screen, in pixels; the bars lie outside it.
    Rect GetCameraRect() const { return ToScreen().Bounds(Rect::Around({0, 0}, canvasSize)); }
    Vec2 ScreenToCanvas(Vec2 point) const { return (point - screenSize / 2.f) / PixelsPerUnit() * Vec2(1, -1); }

private:
    Vec2 screenSize;
};
