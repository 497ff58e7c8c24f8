#include "engine/core/geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Transform Transform::Inverse() const {
    if (IsFlat()) return {};
    const float determinant = Determinant();
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.Stretch(origin);
    return inverse;
}
