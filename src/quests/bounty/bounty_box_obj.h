#pragma once

#include "battle/field/tap_obj_base.h"

/// A box for the playfield that pops when pressed, and holds nothing.
class BountyBoxObj final : public TapObjBase {
public:
    BountyBoxObj();

    void Tap() override;

private:
    void OnEnable() override;

    const Vec2 defaultScale = scale;
};
