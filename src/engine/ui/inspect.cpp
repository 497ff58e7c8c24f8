/*
 * Finds what shows on the screen and where it can be tapped, using the draw order after a fresh
 * layout. `Widgets` gathers candidates with the part of each that is left after clipping;
 * `VisibleTexts` and `Tappables` filter them and fill in the texts. `TapPoint` instead probes one
 * widget through `UiSystem::WidgetAt`. Sightings hold plain pointers, so use them only while their
 * widgets live.
 */
#include "engine/ui/inspect.h"

#include <algorithm>

#include "engine/scene/draw_order.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_system.h"

namespace {

std::string OwnText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->ShownText();
    if (const auto* field = dynamic_cast<const TextInput*>(&node)) return field->ShownText();
    return {};
}

// Joins depth first, with a space only between two texts that are not empty: an icon, "Buy" and
// "100" read "Buy 100". Hidden children are left out.
std::string TextsOn(const Node& node) {
    std::string texts = OwnText(node);
    node.ForEachActiveChild([&texts](const Node& child) {
        const std::string text = child.visible ? TextsOn(child) : std::string();
        texts += texts.empty() || text.empty() ? text : " " + text;
    });
    return texts;
}

// Walks the node tree instead of the draw order, so these sightings have no rect. A hidden or
// fully transparent node ends its branch.
void AddWithAllBelow(Node& node, std::vector<ui::Sighting>& into) {
    if (!node.visible || node.alpha <= 0) return;
    if (auto* widget = dynamic_cast<Widget*>(&node)) into.push_back({.widget = widget});
    node.ForEachActiveChild([&into](Node& child) { AddWithAllBelow(child, into); });
}

std::vector<ui::Sighting> Widgets(ui::Reach reach) {
    UiSystem::Instance().Layout();
    const bool wantsAll = reach == ui::Reach::ScrolledAwayToo;
    std::vector<ui::Sighting> found;
    for (const PlacedNode& placed : DrawOrder()) {
        auto* widget = dynamic_cast<Widget*>(placed.node);
        if (!widget || placed.alpha <= 0 || placed.toCanvas.IsFlat()) continue;
        const Rect rect = placed.toCanvas.Bounds(widget->Bounds()).Intersection(placed.clip);
        // A widget clipped away entirely counts only when the caller wants all and a scroll view
        // above it could bring it back.
        if (!rect.IsEmpty() || (wantsAll && widget->GetInParents<ScrollView>())) found.push_back({widget, {}, rect});
        widget->ForEachActiveChild([&](Node& child) {
            if (wantsAll && child.culled) AddWithAllBelow(child, found);
        });
    }
    return found;
}

/// Whether what a tap hits leaves the target uncovered: it is part of the target, or lies behind it.
bool Reaches(const Widget* hit, const Widget& target) {
    if (!hit) return true;
    if (hit->IsWithin(target)) return true;
    // The order runs from back to front, so an earlier place means behind the target. For a label
    // on a button the hit is the button, which comes first, and the tap counts as reaching the
    // label. A hit missing from the order gives the end, and so counts as a cover.
    const std::vector<PlacedNode> order = DrawOrder();
    return std::ranges::find(order, hit, &PlacedNode::node) < std::ranges::find(order, &target, &PlacedNode::node);
}

} // namespace

std::vector<ui::Sighting> ui::VisibleTexts(Reach reach) {
    std::vector<Sighting> found = Widgets(reach);
    for (Sighting& sighting : found) sighting.text = OwnText(*sighting.widget);
    std::erase_if(found, [](const Sighting& sighting) { return sighting.text.empty(); });
    return found;
}

std::vector<ui::Sighting> ui::Tappables(Reach reach) {
    std::vector<Sighting> found = Widgets(reach);
    // Filtering first spares `TextsOn` the walk below widgets that are dropped anyway.
    std::erase_if(found, [](const Sighting& sighting) { return !sighting.widget->IsTappable(); });
    for (Sighting& sighting : found) sighting.text = TextsOn(*sighting.widget);
    return found;
}

void ui::ScrollIntoView(Widget& widget) {
    // Goes on past the first scroll view, from the innermost outward, since a list may itself lie
    // in a scrolled page. The layout afterwards brings positions up to date for the caller.
    for (Node* above = widget.Parent(); above; above = above->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) view->Reveal(widget);
    }
    UiSystem::Instance().Layout();
}

std::optional<Vec2> ui::TapPoint(Widget& widget) {
    UiSystem::Instance().Layout();
    const std::vector<PlacedNode> order = DrawOrder();
    const auto placed = std::ranges::find(order, &widget, &PlacedNode::node);
    if (placed == order.end()) return std::nullopt;
    // Probing only the clipped part keeps the points on what shows of a half scrolled widget.
    const Rect rect = placed->toCanvas.Bounds(widget.Bounds()).Intersection(placed->clip);
    if (rect.IsEmpty()) return std::nullopt;

    // The centre, then points near the corners: a tappable card may have a button in its middle.
    constexpr float reach = 0.9f;
    std::optional<Vec2> secondBest;
    for (const Anchor anchor :
         {Anchor::Center, Anchor::TopLeft, Anchor::BottomRight, Anchor::BottomLeft, Anchor::TopRight}) {
        const Vec2 point = rect.Center() + AnchorPoint(anchor) * rect.Size() * reach;
        const Widget* hit = UiSystem::Instance().WidgetAt(point);
        if (hit == &widget) return point;
        // Remembers the first point that merely reaches the target, but goes on looking for one
        // that hits the widget itself.
        if (!secondBest && Reaches(hit, widget)) secondBest = point;
    }
    return secondBest;
}
