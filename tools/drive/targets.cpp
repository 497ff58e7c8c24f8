/*
 * Turns a target into nodes, and nodes into a point where a tap would land. FindTargets looks up
 * "#" paths by node name and anything else among the texts, exact matches first. FindTapPoint
 * ranks those nodes, tries each where it stands and scrolls only if that fails and the caller
 * allows it.
 */
#include "drive/targets.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace {

/// Whether the node has the path's last name, and ancestors with the others, not necessarily one right above another.
bool IsAt(const Node& node, std::vector<std::string> path) {
    if (node.name != path.back()) return false;
    path.pop_back();
    // Climbs once and takes the nearest ancestor for each name, which leaves the most ancestors
    // for the names further out. "a/c" matches a c inside b inside a.
    for (const Node* above = node.Parent(); above && !path.empty(); above = above->Parent()) {
        if (above->name == path.back()) path.pop_back();
    }
    return path.empty();
}

std::vector<Node*> FindNamed(std::string_view path) {
    const std::vector<std::string> names = text::Split(path, "/");
    std::vector<Node*> nodes = World::Instance().FindAll<Node>();
    // The name is compared first to spare most nodes the copy of the path that IsAt uses up.
    std::erase_if(nodes, [&](const Node* node) { return node->name != names.back() || !IsAt(*node, names); });
    return nodes;
}

std::vector<Node*> FindTexts(const std::string& wanted) {
    std::vector<Node*> whole;
    std::vector<Node*> partial;
    // Texts scrolled out of view are included so that FindTapPoint can bring them in.
    for (const ui::Sighting& seen : ui::VisibleTexts(ui::Reach::ScrolledAwayToo)) {
        if (text::Contains(seen.text, wanted)) (seen.text == wanted ? whole : partial).push_back(seen.widget);
    }
    whole.insert(whole.end(), partial.begin(), partial.end());
    return whole;
}

std::optional<Vec2> TapPoint(Node& node) {
    if (auto* widget = dynamic_cast<Widget*>(&node)) return ui::TapPoint(*widget);
    const Vec2 point = Camera::WorldToCanvas(node.WorldPosition());
    // A node that is no widget can be tapped only inside the canvas, which is centred on the
    // origin, and where no widget lies over it to take the tap.
    const bool reachable = Rect::Around({0, 0}, canvasSize).Contains(point) && !UiSystem::Instance().WidgetAt(point);
    return reachable ? std::optional(point) : std::nullopt;
}

/// Whether the tap does something there, which a label in a dialog's body does not.
bool IsOnTappable(Node& node) {
    // Begins with the node itself and climbs, so a label inside a button counts through the
    // button.
    for (Node* above = &node; above; above = above->Parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->IsTappable()) return true;
    }
    return false;
}

} // namespace

std::vector<Node*> FindTargets(std::string_view target) {
    if (target.empty()) return {}; // a text that is missing must not match everything
    return target.starts_with('#') ? FindNamed(target.substr(1)) : FindTexts(StripMarkup(target));
}

std::optional<Vec2> FindTapPoint(std::string_view target, bool mayScroll) {
    std::vector<Node*> nodes = FindTargets(target);
    // Stable, so exact texts stay ahead of partial ones within each half. A button reading "Delete
    // all" still comes before a plain label "Delete".
    std::stable_partition(nodes.begin(), nodes.end(), [](Node* node) { return IsOnTappable(*node); });
    for (Node* node : nodes) {
        if (const std::optional<Vec2> point = TapPoint(*node)) return point;
    }
    // Scrolling changes the screen, so it waits until no match can be reached as things stand.
    // Queries such as CanTap pass false and leave the screen alone.
    for (Node* node : mayScroll ? nodes : std::vector<Node*>()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) ui::ScrollIntoView(*widget);
        if (const std::optional<Vec2> point = TapPoint(*node)) return point;
    }
    return std::nullopt;
}
