#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

class Widget;

/// Reads the screen as a player would, for journeys and the driver. `UiSystem::WidgetAt` says what a point hits.
namespace ui {

struct Sighting {
    Widget* widget = nullptr;
    /// Without markup. For a tappable widget, the texts on it joined by spaces.
    std::string text;
    /// The part of it that shows, in canvas units; empty when it is scrolled out of sight.
    Rect rect;
};

enum class Reach { InSight, ScrolledAwayToo };

/// The labels and fields that show a text, from back to front. They may lie under a cover.
std::vector<Sighting> VisibleTexts(Reach reach = Reach::InSight);
/// The widgets that have a tap action, likewise, whether interactable or not.
std::vector<Sighting> Tappables(Reach reach = Reach::InSight);

/// Scrolls every view that the widget lies in, so that it shows.
void ScrollIntoView(Widget& widget);
/// A point where a tap reaches the widget, something in it, or the tappable widget that it is on. There is none when it
/// is covered or out of sight.
std::optional<Vec2> TapPoint(Widget& widget);

} // namespace ui
