/*
 * Walks the active nodes below the root, parents before children, handing down transform, alpha,
 * clip and sorting, then sorts the result for drawing. An invisible or culled node is left out
 * with everything below it.
 */
#include "engine/scene/draw_order.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace {

const Transform stillView = Transform::Of({0, 0}, 0, Vec2(canvasUnitsPerWorldUnit));

void Place(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& into) {
    if (!node.visible || node.culled) return;
    // A node fixed to the screen must avoid the camera, which `parent.toCanvas` contains, and so
    // uses its full world transform instead.
    PlacedNode placed{
        .node = &node,
        .toCanvas = node.fixedToScreen ? stillView * node.WorldTransform() : parent.toCanvas * node.LocalTransform(),
        .alpha = parent.alpha * node.alpha,
        .clip = parent.clip,
        .sorting = node.sorting.value_or(parent.sorting),
    };
    // Added before its own clip is applied, which therefore limits the children but not the node
    // itself.
    into.push_back(placed);
    if (const std::optional<Rect> clip = node.ClipRect()) {
        placed.clip = placed.clip.Intersection(placed.toCanvas.Bounds(*clip));
    }
    node.ForEachActiveChild([&](Node& child) { Place(child, placed, into); });
}

} // namespace

std::vector<PlacedNode> DrawOrder() {
    World& world = World::Instance();
    std::vector<PlacedNode> order;
    order.reserve(world.Population());
    const PlacedNode top{.toCanvas = Camera::View(), .clip = Rect::Around({0, 0}, canvasSize)};
    world.Root().ForEachActiveChild([&](Node& node) { Place(node, top, order); });
    // Stable, so nodes with equal sorting keep the order of the walk.
    std::ranges::stable_sort(order, {}, &PlacedNode::sorting);
    return order;
}
