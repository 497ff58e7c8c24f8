#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/sprite.h"

class Batch;
class TextLayout;
class AspectCamera;
struct PlacedNode;

/// Which way a partly filled picture grows. The radial ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

enum class Blend { Normal, Additive };

/// How a sprite is drawn.
struct SpriteStyle {
    Color tint;
    /// Mirror it within its rectangle, or about its pivot when it is placed by a transform.
    bool flipX = false;
    bool flipY = false;
    Fill fill = Fill::FromLeft;
    /// The share that is shown, from 0 to 1. The rest is cut off, not squeezed.
    float fillAmount = 1;
    Blend blend = Blend::Normal;
    /// How far its colours are washed to white, from 0 to 1.
    float flash = 0;
    /// Enlarges or shrinks the margins of a nine-slice picture.
    float sliceScale = 1;
};

/// A corner of a raw triangle.
struct MeshVertex {
    Vec2 position{0, 0};
    /// From (0, 0) at the sprite's top left to (1, 1) at its bottom right.
    Vec2 uv{0, 0};
    Color color;
};

/// What a node draws with. Coordinates are the node's own, y up; its colour, its inherited alpha and its clip are
/// applied to everything.
class Painter final {
public:
    Painter(Batch& batch, const AspectCamera& viewport);

    /// Stretches the sprite over the rectangle, as a nine-slice if it has slices. Margins that do not fit shrink.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {});
    /// Draws the sprite's `Bounds()` (natural size, pivot at the origin) under one more transform.
    void DrawSprite(const Sprite& sprite, const Transform& placement, const SpriteStyle& style = {});
    void FillRect(const Rect& rect, Color color, Blend blend = Blend::Normal);
    /// Draws the text with the top left of its box at that point, as far as its first `revealed` characters.
    void DrawText(const TextLayout& text, Vec2 topLeft, int revealed = std::numeric_limits<int>::max());
    /// Three indices to a triangle. With an empty sprite they are plainly coloured.
    void DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices);

    /// Cuts what the node draws from now on to a rectangle, within its inherited clip. It replaces an earlier one.
    void SetClip(const Rect& rect);
    /// How many pixels one of the node's units covers.
    float PixelsPerUnit() const;

    /// Gets ready to draw that node. Without a node in it, for drawing straight on the canvas.
    void Begin(const PlacedNode& placed);

private:
    void DrawMapped(const Sprite& sprite, const Rect& rect, const Transform& mapping, const SpriteStyle& style);

    Batch& batch;
    Transform canvasToPixels;
    Transform toPixels;
    Rect inheritedClip; // in pixels
    Color tint;
};
