#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/singleton_component.h"

/// What the scene is seen through. Move or shake its node to move everything that is not fixed to the screen.
class Camera final : public SingletonComponent<Camera> {
public:
    /// From world units to canvas units.
    static Transform View();

    static Vec2 WorldToCanvas(Vec2 point) { return View() * point; }
    static Vec2 CanvasToWorld(Vec2 point) { return View().Inverse() * point; }
};
