#pragma once

#include <functional>
#include <string>

#include "app/dialogs/menu_dialog.h"
#include "foundation/wallet/game_money.h"

class PriceButton;

/// Asks whether to spend an amount of a currency. It spends nothing itself: on a yes the caller checks the wallet
/// again and pays.
class PurchaseMenuDialog final : public MenuDialog {
public:
    PurchaseMenuDialog();
    static PurchaseMenuDialog& CreateInstance() { return Spawn<PurchaseMenuDialog>(); }

    PurchaseMenuDialog& SetText(std::string body, std::string buttonTitle);
    /// The button can be pressed if the wallet holds the price at this moment.
    PurchaseMenuDialog& SetPrice(int price, GameMoney::TYPE currency);
    /// False for the close button. The back key closes it without an answer.
    void Show(std::function<void(bool confirmed)> callback);

private:
    Handle<PriceButton> purchaseButton;
    Handle<Label> heldText;
};
