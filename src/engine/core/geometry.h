#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

/// The canvas that every screen is laid out on. Its origin is at the centre and y points up.
inline constexpr Vec2 canvasSize{640, 1136};
inline constexpr float canvasUnitsPerWorldUnit = 100;

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect Joined(const Rect& other) const {
        if (IsEmpty()) return other;
        return other.IsEmpty() ? *this : Rect{glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// Maps the points of one space into another: any mix of scale, rotation and translation.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 point) const { return origin + Stretch(point); }
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {Stretch(inner.xAxis), Stretch(inner.yAxis), *this * inner.origin};
    }

    /// Maps a direction: the translation is left out.
    Vec2 Stretch(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// Whether it squashes everything onto a line or a point.
    bool IsFlat() const { return Determinant() == 0; }
    /// The identity when flat.
    Transform Inverse() const;

private:
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};
