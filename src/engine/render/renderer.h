#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

class Painter;
class RenderDevice;
class AspectCamera;

/// Draws the scene in its `DrawOrder()`: into the window, or into a picture, which needs no display.
class Renderer final {
public:
    static Renderer& Instance();

    /// Draws over the whole scene, in canvas units: the developer menus.
    std::function<void(Painter&)> overlay;

    /// The letterbox fills the screen beside the canvas, where the window's shape differs from the canvas's.
    void DrawFrame(RenderDevice& device, const AspectCamera& viewport, Color letterbox = Color::Rgb(0));

    static constexpr Rect wholeCanvas{{-canvasSize.x / 2, -canvasSize.y / 2}, {canvasSize.x / 2, canvasSize.y / 2}};

    /// A part of the canvas as it looks now, whatever the size of the window.
    Bitmap Capture(const Rect& area = wholeCanvas, float pixelsPerUnit = 1);
    /// The same as the bytes of a PNG file.
    std::string CapturePng(const Rect& area = wholeCanvas, float pixelsPerUnit = 1);
    /// The same as a sprite of the area's size, as sharp as the screen.
    Sprite CaptureSprite(const Rect& area = wholeCanvas);
};
