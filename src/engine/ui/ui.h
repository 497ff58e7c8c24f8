#pragma once

// What nearly every screen needs, and the small arrangements that they share. The rarer widgets have headers of their
// own: dropdown.h, list_view.h, showcase.h, slider.h, text_input.h and toggle.h.

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gauge.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"

namespace ui {

/// A column on the surface of a dialog or a sheet.
template <class... Children>
Box& Panel(Children&&... children) {
    return Column(children...).Gap(theme.gapLarge).Background(theme.panel);
}

/// A column on the surface of a list's row.
template <class... Children>
Box& Card(Children&&... children) {
    return Column(children...).Gap(theme.gapSmall).JustifyItems(Justify::Center).Background(theme.card);
}

/// A column in a well, for a passage or a table within a panel.
template <class... Children>
Box& Inset(Children&&... children) {
    return Column(children...).Gap(theme.gapSmall).Background(theme.inset);
}

/// A row on a lozenge: an icon and an amount.
template <class... Children>
Box& Pill(Children&&... children) {
    return Row(children...).Gap(theme.gapSmall).Background(theme.pill);
}

/// A column of lines that belong together, such as a name over a level.
template <class... Children>
Box& Lines(Children&&... children) {
    return Column(children...).Gap(theme.gapTiny);
}

/// A panel that leaves room for the `TitlePlate` given as its first child.
template <class... Children>
Box& TitledPanel(Children&&... children) {
    Edges padding = theme.panel.padding;
    padding.top += theme.gapLarge;
    return Panel(children...).Padding(padding);
}

/// Straddles the top edge of its parent.
::Label& TitlePlate(std::string text = {});
/// A red dot on its parent's top right corner, with a number or a sign if given one.
::Label& Badge(std::string text = {});
/// A small ribbon: "NEW".
::Label& Tag(std::string text, Color color = theme.bad);
Widget& Divider();

} // namespace ui
