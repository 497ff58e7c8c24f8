#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "foundation/wallet/game_money.h"

class Sprite;

/// A button with a caption over an icon and an amount. When that cannot be paid, the amount is red and the button is
/// grey and takes no taps. It never spends anything itself.
class PriceButton final : public Chainable<PriceButton, Button> {
public:
    explicit PriceButton(std::string caption, const ButtonStyle& style = theme.primary);

    /// An empty caption leaves the price alone on the button.
    PriceButton& SetText(std::string caption);
    /// Follows the wallet from now on.
    PriceButton& SetPrice(BigInt amount, GameMoney::TYPE currency);
    /// A price in anything else, which the caller keeps up to date.
    PriceButton& SetPrice(Sprite icon, std::string amount, bool isAffordable);
    /// Leaves the caption alone on the button: "MAX", "Free".
    PriceButton& ClearPrice(bool isInteractable);
    /// Stays as it is whatever the wallet does, until the next price.
    PriceButton& Frozen();
    /// Takes taps even when grey, for a screen that then offers the shop.
    PriceButton& TappableWhenShort();
    /// Writes the amounts that follow the wallet in all their digits, as a list of prices beside it does.
    PriceButton& InFull();

private:
    void OnCreate() override;
    void ShowAffordable(bool isAffordable);

    struct Price {
        BigInt amount;
        GameMoney::TYPE currency;
    };

    Handle<Label> buttonTitleText;
    Handle<Box> priceContainer;
    Handle<Image> priceImage;
    Handle<Label> priceText;
    std::optional<Price> followed;
    bool tappableWhenShort = false;
    bool writesInFull = false;
};

namespace ui {

inline ::PriceButton& PriceButton(std::string caption, const ButtonStyle& style = theme.primary) {
    return Make<::PriceButton>(std::move(caption), style);
}

} // namespace ui
