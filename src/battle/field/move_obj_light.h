#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

class PoolingParticle;

/// A straight flight: of a ball to the enemy, of a servant's shot, of a pickup to its counter. Its kind is the tag of
/// the thing that flies, or "shot_1" to "shot_3".
///
///     MoveObjLight::Take("shot_1", hand).StartMove(goal, Guard([=](const std::string& hitEffect) { ... }));
class MoveObjLight final : public Node {
public:
    /// Hears the name of the effect that belongs at the goal; showing it is up to the caller.
    using Callback = std::function<void(const std::string& hitEffect)>;

    explicit MoveObjLight(std::string_view kind);
    /// One from the pool, at a point of the world.
    static MoveObjLight& Take(std::string_view kind, Vec2 from);

    /// The flight is back in the pool when `onArrival` runs. `onAbandon` runs instead if the scene ends first.
    void StartMove(Vec2 goal, Callback onArrival, std::function<void()> onAbandon = {});
    /// The same flight stepped frame by frame without a tween, straight and at an even pace.
    Routine StartMoveByFrame(Vec2 goal, Callback onArrival);
    /// Turns its up axis to the point.
    void LookAt2D(Vec2 point);

    /// World units a second.
    float speed = 10;
    Ease easeType = Ease::Linear;
    std::string hitEffectPrefab;
    /// Takes its place in low-battery mode, unless empty.
    std::string hitEffectPrefabLight;
    /// A coin on its way to the counter, which has not paid yet.
    const bool carriesCoin;
    /// On its way to a counter of the header.
    bool IsPickup() const { return staysUpright; }

private:
    void LateUpdate() override;
    void OnDestroy() override;
    void Arrive(const Callback& onArrival);

    Node& picture;
    bool staysUpright = false;
    std::string trailEffect;
    /// An object of its own, as it lingers after the arrival.
    Handle<PoolingParticle> trail;
    std::function<void()> abandoned;
};
