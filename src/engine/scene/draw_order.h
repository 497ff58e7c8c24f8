#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

/// A node as it appears on the canvas.
struct PlacedNode {
    Node* node = nullptr;
    /// From the node's own coordinates to canvas units.
    Transform toCanvas;
    /// Its own alpha times its ancestors'.
    float alpha = 1;
    /// The part of the canvas that it may draw on.
    Rect clip;
    Sorting sorting;
};

/// The visible nodes of the scene from back to front: by sorting, and within one sorting by their place in the tree.
/// Drawing walks the list forward and hit-testing backward, so what is seen on top is what is tapped.
std::vector<PlacedNode> DrawOrder();
