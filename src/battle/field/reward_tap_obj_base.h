#pragma once

#include "battle/field/pop_obj_kinds.h"
#include "battle/field/tap_obj_base.h"
#include "engine/core/big_int.h"

/// A reward lying on the playfield. Touched, or left alone for a moment, it flies to its counter and pays there.
/// One that is still in flight when the scene ends pays then, unless it is a coin.
///
/// A paid one only shows a reward that is in the wallets already: it is not counted on the field, and pays nothing.
class RewardTapObjBase : public TapObjBase {
public:
    /// Counts once each time the pickup is dropped.
    void Tap() final;
    /// Until it is dropped again.
    void MarkPaid() { isPaid = true; }

    int GetValueFromSize() const { return SizeValue(size); }

    const POP_OBJ_TYPE type;
    const REWARD_POP_OBJ_SIZE size;
    /// Seconds of the stage's clock after landing until it collects itself; 0 for never.
    float autoTapDuration;
    const std::string_view tapSeName;

protected:
    RewardTapObjBase(std::string_view kind, POP_OBJ_TYPE type);

    /// Shows what the pickup is worth, and gives that amount.
    virtual BigInt TapStart();
    /// Pays the amount. The pickup itself may have been dropped anew since.
    virtual void TapEnd(const BigInt& amount) const = 0;

    bool isPaid = false;

private:
    static constexpr float LAYER_CHANGE_Y = 1;

    void OnEnable() override;
    Routine CheckPos();
    Routine CheckAutoTap();
    void Arrive(Vec2 counter, const std::string& effect, const BigInt& amount, bool pays) const;
};
