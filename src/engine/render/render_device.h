#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

struct Vertex {
    /// In screen pixels.
    Vec2 position;
    /// In the pixels of the texture at its full size.
    Vec2 texel;
    Pixel color;
};

/// Triangles that share a texture and a clip. Without a texture they are plainly coloured.
struct DrawCall {
    std::shared_ptr<Texture> texture;
    TextureForm form;
    PixelRect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// What turns triangles into pixels. Every colour is premultiplied, so one way of blending serves for all.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Starts from black.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual void EndFrame() = 0;
    /// The bytes of the copies of textures that it holds now, wherever they lie: a card's are the driver's.
    virtual std::size_t TextureBytes() const { return 0; }
};
