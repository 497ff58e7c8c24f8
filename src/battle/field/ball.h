#pragma once

#include "battle/field/tap_obj_base.h"

/// A ball of light. Touched, it flies at the enemy, and deals the damage that holds when it lands.
class Ball final : public TapObjBase {
public:
    static constexpr std::string_view normalTag = "ball_normal";
    static constexpr std::string_view criticalTag = "ball_critical";

    /// Any tag but the critical one makes a normal ball.
    explicit Ball(std::string_view kind);

    void Tap() override;

private:
    void Hit(Vec2 goal, const std::string& hitEffect) const;
    bool IsCritical() const { return tag == criticalTag; }
};
