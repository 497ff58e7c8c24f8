#pragma once

#include <limits>
#include <optional>

#include "engine/core/geometry.h"

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// Where something goes along one axis of the room it has. `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// What a row or column does with the length that its children leave over.
enum class Justify { Start, Center, End, SpaceBetween };

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The anchor's place in a rectangle, from -0.5 to 0.5 on each axis.
inline Vec2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3 - 1, 1 - index / 3) / 2.f;
}

/// A thickness on each side of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Edges Of(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// What a widget asks of the layout. Sizes include the padding.
struct LayoutRules {
    Vec2 minSize{0, 0};
    Vec2 maxSize{unlimited, unlimited};
    Edges padding;
    /// Its share of the spare length of a row or column.
    float grow = 0;
    /// Each overrides what the parent would do.
    std::optional<Align> alignX;
    std::optional<Align> alignY;

    /// Set for an overlay, which takes no room: its `pivot` lies `offset` away from that point of the parent.
    std::optional<Anchor> anchor;
    Anchor pivot = Anchor::Center;
    Vec2 offset{0, 0};

    /// The minimum wins over the maximum.
    Vec2 Clamp(Vec2 size) const { return glm::max(minSize, glm::min(size, maxSize)); }
    bool IsFixed() const { return minSize == maxSize; }
};
