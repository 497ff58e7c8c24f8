#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

/// A flight that homes in on a target which may move, turning ever more sharply and flying ever faster. It is meant for
/// an object of the pool. The playfield's own flights are `MoveObjLight`.
class MoveObjBase final : public Component {
public:
    using Callback = std::function<void(Vec2 position, const std::string& hitEffect)>;

    /// World units a second.
    float initSpeed = 4, addSpeed = 20, maxSpeed = 15;
    /// Degrees a frame.
    float initMaxRot = 2, addMaxRot = 60, maxMaxRot = 45;
    /// Seconds before each begins to grow.
    float speedAddStartTime = 0.1f, maxRotAddStartTime = 0.1f;
    /// How near it must come.
    float reach = 0.3f;
    std::string hitEffectPrefab;

    Routine StartMove(Handle<Node> target, Callback callback);
    /// Goes without steering to where the target now is.
    Routine StartStraightMove(Handle<Node> target, Callback callback);

private:
    void Arrive(const Callback& callback);
};
