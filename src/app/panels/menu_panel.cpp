/*
 * Lays out a menu's sheet above the menu bar, starts it hidden, and switches it on and off without
 * destroying it. A popup takes a new sorting order from a count that all panels share each time it
 * is shown.
 */
#include "app/panels/menu_panel.h"

#include "engine/core/registry.h"
#include "foundation/layers.h"

namespace {

constexpr float headerHeight = 88;
constexpr float menuBarTop = 151; // from the bottom of the canvas
constexpr float tallHeight = 856;
constexpr float lowHeight = 540;
constexpr Edges padding{22, 44, 22, 22};
constexpr float openingScale = 0.9f;

struct PopupOrder {
    int latest = 0;
};

} // namespace

MenuPanel::MenuPanel(std::string title, Form form) : SheetCanvas({layers::menu_ui}), form(form) {
    SetActive(false);
    SetTitle(std::move(title));
    // The default action only; an owner that must do more on closing replaces it through
    // `SetCloseAction`.
    closeButton->Active(true).OnClick([this] { Hide(); });
    sheet->Size(theme.sheetWidth, form == Form::LowTab ? lowHeight : tallHeight)
        .Padding(padding)
        .Gap(theme.gapSmall)
        .At(Anchor::Bottom, {0, menuBarTop});

    // The header is never shaded, as a menu is where its currencies are spent.
    cover->Active(form != Form::LowTab).Tint(theme.clear);
    cover->Add(ui::Cover().Height(canvasSize.y - headerHeight).At(Anchor::Bottom));
}

void MenuPanel::Show() {
    // Counted at each showing, not once per panel: popups A and B get 1 and 2, and A shown again
    // gets 3.
    if (form == Form::Popup) sorting = Sorting{layers::popup_ui, ++Shared<PopupOrder>().latest};
    SetActive(true);
    PopIn(openingScale);
}

void MenuPanel::Hide() {
    SetActive(false);
}
