#pragma once

#include <string>

#include "battle/field/pop_obj_kinds.h"
#include "engine/core/big_int.h"
#include "engine/scene/singleton_component.h"

class Widget;

/// Hands the player's touch to what lies under it: a held finger collects one ball or pickup a frame, and a fresh press
/// opens a box. It also knows where pickups fly to, and shows what they are worth.
class TapObjManager final : public SingletonComponent<TapObjManager> {
public:
    using POP_OBJ_TYPE = ::POP_OBJ_TYPE;

    /// Where in the world the counter for that type is.
    static Vec2 GetTargetPos(POP_OBJ_TYPE type);

    /// Shows "+" and the amount at a point of the world; the first two show nothing in low-battery mode.
    void DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, int value);
    void DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, const BigInt& value);
    void DispPopObjGetNumText(POP_OBJ_TYPE type, Vec2 position, const std::string& value);

private:
    void OnCreate() override;
    void Update() override;

    Handle<Widget> textCanvas;
};
