/*
 * Draws one frame of the scene onto any device, and makes pictures of the canvas by drawing that
 * same frame into memory. DrawFrame lays down the letterbox, then each visible node in draw order,
 * then the overlay, with one painter and one batch for all. The captures build on one another: the
 * PNG and the sprite both start from Capture, which crops a full frame to the area asked for.
 */
#include "engine/render/renderer.h"

#include "engine/core/registry.h"
#include "engine/render/aspect_camera.h"
#include "engine/render/batch.h"
#include "engine/render/painter.h"
#include "engine/render/software_device.h"
#include "engine/scene/draw_order.h"

namespace {

/// The device starts from black, which needs no filling.
void FillLetterbox(RenderDevice& device, const AspectCamera& viewport, Color color) {
    if (color == Color::Rgb(0)) return;
    const Rect screen{{0, 0}, viewport.ScreenSize()};
    const Rect canvas = viewport.GetCameraRect();
    // Left, right, top and bottom in screen pixels. Where the canvas reaches the edge of the
    // screen the bar has no width or height and is skipped below.
    const Rect bars[] = {{screen.min, {canvas.min.x, screen.max.y}},
                         {{canvas.max.x, screen.min.y}, screen.max},
                         {screen.min, {screen.max.x, canvas.min.y}},
                         {{screen.min.x, canvas.max.y}, screen.max}};
    for (const Rect& bar : bars) {
        const PixelRect pixels = PixelRect::Of(bar);
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        // Two triangles that share the corners 0 and 2; without a texture they take the plain
        // vertex colour.
        DrawCall call{.clip = pixels, .indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2 corner : {bar.min, Vec2(bar.max.x, bar.min.y), bar.max, Vec2(bar.min.x, bar.max.y)}) {
            call.vertices.push_back({.position = corner, .color = Pixel::Of(color)});
        }
        device.Draw(call);
    }
}

} // namespace

Renderer& Renderer::Instance() {
    return Shared<Renderer>();
}

void Renderer::DrawFrame(RenderDevice& device, const AspectCamera& viewport, Color letterbox) {
    const glm::ivec2 size(viewport.ScreenSize());
    device.BeginFrame(size.x, size.y);
    FillLetterbox(device, viewport, letterbox);
    Batch batch(device);
    Painter painter(batch, viewport);
    for (const PlacedNode& placed : DrawOrder()) {
        if (placed.alpha <= 0 || placed.clip.IsEmpty() || placed.toCanvas.IsFlat()) continue;
        painter.Begin(placed);
        placed.node->Draw(painter);
    }
    if (overlay) {
        painter.Begin({.clip = wholeCanvas});
        overlay(painter);
    }
    // The batch may still hold triangles, which must reach the device before the frame ends.
    batch.Flush();
    device.EndFrame();
}

Bitmap Renderer::Capture(const Rect& area, float pixelsPerUnit) {
    const Rect shown = area.Intersection(wholeCanvas);
    if (shown.IsEmpty()) return {};
    // The screen is made from the canvas's own size, so the result does not depend on the window.
    const AspectCamera viewport(glm::round(canvasSize * pixelsPerUnit));
    // Whoever captures often gives the registry a device, which keeps the pictures that it has decoded.
    SoftwareDevice own;
    SoftwareDevice* provided = Registry::Current().Find<SoftwareDevice>();
    SoftwareDevice& device = provided ? *provided : own;
    DrawFrame(device, viewport);
    return device.Picture().Cropped(PixelRect::Of(viewport.ToScreen().Bounds(shown)));
}

std::string Renderer::CapturePng(const Rect& area, float pixelsPerUnit) {
    return Capture(area, pixelsPerUnit).EncodePng();
}

Sprite Renderer::CaptureSprite(const Rect& area) {
    // Clips here as well, so that the sprite's size is that of the part really captured: an area
    // half outside the canvas gives a sprite of the other half.
    const Rect shown = area.Intersection(wholeCanvas);
    return Sprite::FromBitmap(Capture(shown, AspectCamera::Instance().PixelsPerUnit()), shown.Size(), "capture");
}
