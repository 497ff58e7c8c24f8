/*
 * Flies a pooled node to a target, either steering anew each frame or tweening straight to the
 * place where the target was at the start. Both ways end in Arrive, which releases the node and
 * then reports the landing point.
 */
#include "battle/field/move_obj_base.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "battle/field/object_pool.h"
#include "engine/tween/tween.h"

Routine MoveObjBase::StartMove(Handle<Node> target, Callback callback) {
    Node& node = GetNode();
    float speed = initSpeed;
    float turnLimit = initMaxRot;
    // A target that vanishes ends the loop too, and the flight then arrives where it is, so the
    // callback still runs.
    for (float timer = 0; target; timer += Time::Delta()) {
        const Vec2 way = target->WorldPosition() - node.position;
        if (glm::length(way) <= reach) break;
        // The up axis points ahead, hence the 90. The remainder picks the shorter way round: a
        // difference of 340 becomes -20.
        const float turn = std::remainder(glm::degrees(std::atan2(way.y, way.x)) - 90 - node.rotation, 360.f);
        node.rotation += std::clamp(turn, -turnLimit, turnLimit);
        if (timer > maxRotAddStartTime) turnLimit = std::min(turnLimit + addMaxRot * Time::Delta(), maxMaxRot);
        if (timer > speedAddStartTime) speed = std::min(speed + addSpeed * Time::Delta(), maxSpeed);
        // The step is capped at the remaining distance, so a long frame cannot overshoot.
        node.position += Transform::Of({0, 0}, node.rotation).yAxis * std::min(speed * Time::Delta(), glm::length(way));
        co_await NextFrame();
    }
    Arrive(callback);
}

Routine MoveObjBase::StartStraightMove(Handle<Node> target, Callback callback) {
    constexpr float slowness = 2.5f;
    const Vec2 goal = target->WorldPosition();
    // By default 15 / 2.5 gives 6 units a second, so 3 units take half a second.
    const Seconds length(glm::distance(GetNode().position, goal) / (maxSpeed / slowness));
    co_await Tween(*this).MoveTo(goal, length).Ease(Ease::Linear);
    Arrive(callback);
}

void MoveObjBase::Arrive(const Callback& callback) {
    ObjectPool::Instance().ReleaseGameObject(GetNode());
    if (callback) callback(GetNode().position, hitEffectPrefab);
}
