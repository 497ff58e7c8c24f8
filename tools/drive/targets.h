#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

class Node;

/// The nodes on the screen that a text or a "#name" stands for, the best first: whole texts before parts of texts, and
/// otherwise in reading order.
std::vector<Node*> FindTargets(std::string_view target);

/// Where a tap would reach one of them, scrolling to it if that helps.
std::optional<Vec2> FindTapPoint(std::string_view target, bool mayScroll);
