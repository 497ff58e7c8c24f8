#pragma once

#include <functional>
#include <string>

#include "app/widgets/price_button.h"
#include "engine/core/big_int.h"

/// The usual row of a menu where things are levelled up: an icon; a title, a level with its next gain and a
/// description; and a button with a price. Its owner writes to the parts directly.
class MenuItemContainer : public Widget {
public:
    MenuItemContainer();

    void OnMainButtonClick();
    void OnAutoButtonClick();

    Handle<Image> iconImage;
    Handle<Label> titleText;
    Handle<Label> lvText;
    Handle<Label> upNumText;
    Handle<Label> descriptionText;
    /// Journeys find it as "#purchase".
    Handle<PriceButton> purchaseButton;
    /// These two are inactive at first.
    Handle<Widget> newObj;
    Handle<Button> autoButtonObj;

    int id = 0;
    std::string type;
    int lv = 0;
    BigInt price;
    std::function<void(MenuItemContainer&)> mainButtonClickAction;
    std::function<void(const std::string& type)> autoButtonClickAction;
};
