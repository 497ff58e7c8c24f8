#pragma once

#include "engine/render/render_device.h"
#include "engine/render/texture_cache.h"

/// Draws into a bitmap, and gives the same picture as a graphics card. SDL's own software renderer would not: it
/// neither filters triangles nor blends premultiplied colours.
class SoftwareDevice : public RenderDevice {
public:
    void BeginFrame(int width, int height) override;
    void Draw(const DrawCall& call) override;
    void EndFrame() override { textures.EndFrame(); }
    std::size_t TextureBytes() const override { return textures.PixelsHeld() * sizeof(Pixel); }

    const Bitmap& Picture() const { return picture; }

private:
    Bitmap picture;
    TextureCache<std::shared_ptr<const Bitmap>> textures;
};
