#pragma once

#include <span>

#include "engine/render/render_device.h"

/// Gathers triangles for as long as their texture and clip stay the same, and hands them to the device in one call.
class Batch final {
public:
    explicit Batch(RenderDevice& device) : device(device) {}

    /// In screen pixels.
    void SetClip(const Rect& rect);
    /// Whether anything inside those screen pixels could be seen.
    bool Shows(const Rect& bounds) const { return !clip.Intersection(bounds).IsEmpty(); }

    /// Adds a convex polygon.
    void Add(const std::shared_ptr<Texture>& texture, TextureForm form, std::span<const Vertex> corners);
    /// Adds a rectangle under a mapping to the screen. `texels` counts y down, as pictures do.
    void AddQuad(const std::shared_ptr<Texture>& texture, TextureForm form, const Transform& mapping, const Rect& rect,
                 const Rect& texels, Pixel color);
    void Flush();

private:
    RenderDevice& device;
    DrawCall call;
    Rect clip;
    PixelRect clipPixels;
};
