/*
 * Binds a rig's targets to the nodes of the same names and poses them after each update.
 */
#include "engine/animation/node_animator.h"

#include "engine/scene/node.h"

void NodeAnimator::OnCreate() {
    const std::vector<Rig::Target>& targets = GetRig().targets;
    for (std::size_t target = 0; target < targets.size(); ++target) {
        if (Node* found = GetNode().FindChild(targets[target].name)) {
            bindings.push_back({target, found, {found->position, found->rotation, found->scale, found->alpha}});
        }
    }
    PoseNodes();
}

void NodeAnimator::PoseNodes() {
    // Starts from default poses, as the nodes' own rest is added below.
    std::vector<Pose> poses(GetRig().targets.size());
    Apply(poses);
    for (const auto& [target, bound, rest] : bindings) {
        if (!bound) continue;
        const Pose& pose = poses[target];
        // Computed from the stored rest and not the current position, so offsets do not pile up
        // from frame to frame.
        bound->position = rest.move + pose.move * unit;
        bound->rotation = rest.rotate + pose.rotate;
        bound->scale = rest.scale * pose.scale;
        bound->alpha = rest.alpha * pose.alpha;
    }
}
