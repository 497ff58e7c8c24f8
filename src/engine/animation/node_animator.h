#pragma once

#include "engine/animation/animator.h"

/// Plays a rig on plain nodes, for staged scenes such as an intro with "Start" and "Finish" triggers. Each bone moves
/// the node of its name below this one, relative to how that node stood when the animator joined the scene.
class NodeAnimator final : public Animator {
public:
    /// `unit` is the length of a canvas unit where the nodes live: 1 in a canvas, 0.01 in the world.
    explicit NodeAnimator(std::shared_ptr<const Rig> rig, float unit = 1) : Animator(std::move(rig)), unit(unit) {}

private:
    struct Binding {
        std::size_t target;
        Handle<Node> node;
        Pose rest;
    };

    void OnCreate() override;
    void LateUpdate() override { PoseNodes(); }
    void PoseNodes();

    float unit;
    std::vector<Binding> bindings;
};
