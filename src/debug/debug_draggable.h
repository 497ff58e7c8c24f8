#pragma once

#include "engine/ui/widget.h"

/// A grip: dragging it moves its target as far as the finger goes.
class DebugDraggable final : public Widget {
public:
    explicit DebugDraggable(Widget& target) : target(target) { SetBlocksTaps(true); }

private:
    bool OnDragBegin(Vec2) override { return true; }
    void OnDrag(Vec2, Vec2 movement) override {
        if (target) target->position += movement;
    }

    Handle<Widget> target;
};

/// Follows a dragging finger within its parent. A click does nothing.
class DebugFloatingButton final : public Widget {
public:
    static constexpr float _clickThresholdCentimeter = 0.5f;

    DebugFloatingButton() { SetBlocksTaps(true); }

    /// How much further the finger may move before the touch is no longer a click.
    float clickAllowance = _clickThresholdCentimeter;

private:
    bool OnDragBegin(Vec2) override;
    void OnDrag(Vec2, Vec2 movement) override;
    void OnDragEnd() override;
};
