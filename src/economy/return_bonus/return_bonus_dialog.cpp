/*
 * Shows what the player earned while away and reports one of three outcomes: claimed, doubled for
 * crystals, or cancelled. The constructor lays out the offer, and `Show` translates button numbers
 * into results. Doubling takes a detour through a purchase dialog, and closing counts as
 * cancelling.
 */
#include "economy/return_bonus/return_bonus_dialog.h"

#include <utility>

#include "app/dialogs/purchase_menu_dialog.h"
#include "app/rewards/resource_container.h"
#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "engine/tween/tween.h"
#include "engine/ui/gauge.h"

namespace {

using enum GameMoney::TYPE;

// These numbers follow the order in which the constructor adds the buttons, so the two must change
// together.
constexpr int doubleButton = 1;
constexpr int claimButton = 2;
constexpr int timeLabelCount = 3;

Widget& Reward(GameMoney::TYPE currency, const BigInt& amount) {
    return ResourceContainer::CreateInstance(ResourceContainer::SIZE::LARGE).SetGameMoneyGetData(currency, amount);
}

// Equal cells without gaps and right-aligned text put each hour at the end of its third of the
// bar: hour 1 at one third, hour 3 at the far end.
Widget& TimeScale() {
    Box& scale = ui::Row().Gap(0).Equal();
    for (int hours = 1; hours <= timeLabelCount; ++hours) {
        scale.Add(ui::Label(Text("UI_RETURN_DIALOG_TIME", hours), theme.small)
                      .AlignText(TextAlign::Right, VerticalAlign::Top));
    }
    return scale;
}

} // namespace

ReturnBonusDialog::ReturnBonusDialog(const ReturnBonusManager::Offer& offer) {
    // At 50 per coin, 4 coins give 200.
    const BigInt money = offer.moneyPerCoin * offer.coins;
    Gauge& barImage = ui::Gauge();
    SetTitle(Text("UI_RETURN_DIALOG_TITLE"));
    SetClosable();
    AddContent(
        ui::Row(ui::Icon("Sprite/bonus/return_bonus", theme.iconHuge), ui::Label(Text("UI_RETURN_DIALOG_BODY")).Grow()),
        ui::Lines(barImage, TimeScale()),
        ui::Inset(ui::Row(Reward(MONEY, money), Reward(RELIC, offer.relics)).Gap(theme.gapHuge).Centered()));
    Tween(barImage).Value(0, offer.fill, 0.6s, [&barImage](float share) { barImage.SetValue(share); });

    // The price is copied into the handler because `offer` is a reference that may be gone when
    // the button is pressed.
    AddButton(ui::PriceButton(Text("UI_BUTTON_RETURN_BONUS_DOUBLE"), theme.accent))
        .SetPrice(offer.doublePrice, IAP_ITEM)
        .OnClick([this, doubleCrystalPrice = offer.doublePrice] { ConfirmDouble(doubleCrystalPrice); });
    // The plain claim is shown only for at least 1 money; relics alone do not bring it up.
    AddButton(Text("UI_BUTTON_CLAIM")).SetActive(money >= 1);
}

void ReturnBonusDialog::Show(std::function<void(RESULT)> claimCallback) {
    MenuDialog::Show([claimCallback = std::move(claimCallback)](int pressed) {
        claimCallback(pressed == claimButton    ? RESULT::NORMAL
                      : pressed == doubleButton ? RESULT::DOUBLE
                                                : RESULT::CANCEL);
    });
}

bool ReturnBonusDialog::Hide() {
    // The callback is taken out before it is called, so a `Hide` from inside it finds none and
    // cannot report twice. The 0 matches neither button and so arrives as CANCEL.
    if (const Callback callback = std::exchange(buttonClickCallback, nullptr)) callback(0);
    return MenuDialog::Hide();
}

void ReturnBonusDialog::ConfirmDouble(int price) {
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text("UI_DIALOG_RETURN_BONUS_DOUBLE_TEXT"), Text("UI_BUTTON_RETURN_BONUS_DOUBLE_EXEC"))
        .SetPrice(price, IAP_ITEM)
        .Show(Guard([this](bool confirmed) {
            // Declining reports nothing and leaves this dialog open. Confirming continues as a
            // press of the double button, so the caller receives DOUBLE.
            if (confirmed) OnButtonClick(doubleButton);
        }));
}
