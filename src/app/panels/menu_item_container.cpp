/*
 * Lays out the row and passes its taps on to the actions that the owner has set. The row decides
 * nothing itself: the main action receives the whole row, the auto action just its type.
 */
#include "app/panels/menu_item_container.h"

#include "app/widgets/marks.h"

MenuItemContainer::MenuItemContainer() {
    // The handles are assigned while the tree is being built, so that the owner can reach each
    // part later.
    Widget& icon = ui::Framed(iconImage = ui::Image()).With(newObj = ui::NewTag().Active(false));
    Box& lines = ui::Lines(titleText = ui::Label(theme.heading),
                           ui::Row(lvText = ui::Label(theme.small).Ink(theme.gold),
                                   upNumText = ui::Label(theme.small).Ink(theme.good).Grow()),
                           descriptionText = ui::Label(theme.caption));
    purchaseButton = ui::PriceButton("").Named("purchase").OnClick([this] { OnMainButtonClick(); });
    autoButtonObj = ui::Button("", theme.accent).Compact().Named("auto").Active(false);
    autoButtonObj->OnClick([this] { OnAutoButtonClick(); }).Caption().FontSize(theme.small.size);
    Add(ui::Card(
        ui::Row(icon, lines.Grow(), ui::Column(purchaseButton, autoButtonObj).Gap(0).Width(theme.rowButtonWidth))));
}

void MenuItemContainer::OnMainButtonClick() {
    // A copy, as filling the row anew replaces it.
    if (const auto action = mainButtonClickAction) action(*this);
}

void MenuItemContainer::OnAutoButtonClick() {
    // Copied for the same reason as the main action; with none set, a tap does nothing.
    if (const auto action = autoButtonClickAction) action(type);
}
