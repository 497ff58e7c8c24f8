#include "engine/render/renderer.h"

#include "engine/core/registry.h"
#include "engine/render/batch.h"
#include "engine/render/painter.h"
#include "engine/render/software_device.h"
#include "engine/render/viewport.h"
#include "engine/scene/draw_order.h"

Renderer& Renderer::Instance() {
    return Shared<Renderer>();
}

void Renderer::DrawFrame(RenderDevice& device, const Viewport& viewport) {
    const glm::ivec2 size(viewport.ScreenSize());
    device.BeginFrame(size.x, size.y);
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
    batch.Flush();
    device.EndFrame();
}

Bitmap Renderer::Capture(const Rect& area, float pixelsPerUnit) {
    const Rect shown = area.Intersection(wholeCanvas);
    if (shown.IsEmpty()) return {};
    const Viewport viewport(glm::round(canvasSize * pixelsPerUnit));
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
    const Rect shown = area.Intersection(wholeCanvas);
    return Sprite::FromBitmap(Capture(shown, Viewport::Instance().PixelsPerUnit()), shown.Size(), "capture");
}
