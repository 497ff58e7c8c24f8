/*
 * Turns world units into canvas units, undoing the camera node's transform if there is one.
 */
#include "engine/scene/camera.h"

Transform Camera::View() {
    const Transform zoom = Transform::Of({0, 0}, 0, Vec2(canvasUnitsPerWorldUnit));
    Camera* camera = Existing();
    return camera ? zoom * camera->GetNode().WorldTransform().Inverse() : zoom;
}
