/*
 * Moves a floating button with the finger while using up its click allowance.
 */
#include "debug/debug_draggable.h"

#include <cmath>

#include "engine/render/aspect_camera.h"
#include "platform/device.h"

bool DebugFloatingButton::OnDragBegin(Vec2) {
    clickAllowance = _clickThresholdCentimeter;
    return ParentWidget() != nullptr;
}

void DebugFloatingButton::OnDrag(Vec2, Vec2 movement) {
    constexpr float centimetersPerInch = 2.54f;
    const Vec2 reach = ParentWidget()->GetSize() / 2.f;
    // Clamps the sum with `slot`, since `position` is only the offset from it.
    position = glm::clamp(slot + position + movement, -reach, reach) - slot;
    const float pixels = std::hypot(movement.x, movement.y) * AspectCamera::Instance().PixelsPerUnit();
    // At 320 dots per inch, 160 pixels take off 1.27 cm.
    clickAllowance -= pixels * centimetersPerInch / platform::Device::Instance().DotsPerInch();
}

void DebugFloatingButton::OnDragEnd() {
    clickAllowance = _clickThresholdCentimeter;
}
