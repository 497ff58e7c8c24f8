/*
 * Merges successive polygons that agree in texture, form and clip into one pending draw call,
 * which is sent when one of these changes. `Flush` must also be called after the last polygon,
 * because nothing else here sends the remainder.
 */
#include "engine/render/batch.h"

void Batch::SetClip(const Rect& rect) {
    if (rect == clip) return;
    clip = rect;
    clipPixels = PixelRect::Of(rect);
}

void Batch::Add(const std::shared_ptr<Texture>& texture, TextureForm form, std::span<const Vertex> corners) {
    if (clipPixels.width == 0 || clipPixels.height == 0) return;
    if (texture != call.texture || form != call.form || clipPixels != call.clip) {
        Flush();
        call.texture = texture;
        call.form = form;
        call.clip = clipPixels;
    }
    const int first = static_cast<int>(call.vertices.size());
    call.vertices.insert(call.vertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner: four corners from index 0 give the triangles 0 1 2 and 0 2
    // 3.
    for (int last = first + 2; last < std::ssize(call.vertices); ++last) {
        for (const int index : {first, last - 1, last}) call.indices.push_back(index);
    }
}

void Batch::AddQuad(const std::shared_ptr<Texture>& texture, TextureForm form, const Transform& mapping,
                    const Rect& rect, const Rect& texels, Pixel color) {
    // The rectangle's y points up and the texels' y down, so the upper edge, `rect.max.y`, pairs
    // with `texels.min.y`.
    const Vertex corners[] = {
        {mapping * Vec2(rect.min.x, rect.max.y), texels.min, color},
        {mapping * rect.max, {texels.max.x, texels.min.y}, color},
        {mapping * Vec2(rect.max.x, rect.min.y), texels.max, color},
        {mapping * rect.min, {texels.min.x, texels.max.y}, color},
    };
    Add(texture, form, corners);
}

void Batch::Flush() {
    if (!call.indices.empty()) device.Draw(call);
    call.vertices.clear();
    call.indices.clear();
}
