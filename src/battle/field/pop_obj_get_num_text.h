#pragma once

#include <string>

#include "battle/field/pop_obj_kinds.h"
#include "engine/ui/label.h"

/// The "+N" that rises from a pickup as it is collected. It belongs to the `ObjectPool`.
class PopObjGetNumText final : public Label {
public:
    PopObjGetNumText();

    void SetString(std::string text) { SetText(std::move(text)); }
    void SetType(POP_OBJ_TYPE type);
    /// Sets it rising from a point of the world; it returns to the pool at the top.
    void SetPos(Widget& canvas, Vec2 worldPosition);
};
