/*
 * Sells stamina for crystals. OfferEventStamina passes control along through callbacks: first a
 * warning if the event is close to its end, then the purchase dialog, then the payment, and only
 * after that the new unit and the caller's own work.
 */
#include "quests/stamina/stamina.h"

#include <cmath>

#include "app/dialogs/purchase_menu_dialog.h"
#include "engine/core/number_text.h"

namespace {

constexpr Seconds eventEndWarningTime = 5min;

} // namespace

// The base is multiplied by two to the power of purchases: 5 after 3 purchases gives 40. The
// result is a double, so a huge price reaches the clamp instead of overflowing.
int DoubledPrice(int base, int purchases) {
    return SaturateToInt(std::ldexp(base, purchases));
}

void OfferForCrystals(int price, std::string body, std::string buttonTitle, std::function<void()> onPaid) {
    constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;
    PurchaseMenuDialog::CreateInstance()
        .SetText(std::move(body), std::move(buttonTitle))
        .SetPrice(price, crystals)
        .Show([price, onPaid = std::move(onPaid)](bool confirmed) {
            if (confirmed && GameMoney::Use(price, crystals)) onPaid();
        });
}

void ExecLifeRecoverTimeLimitConfirmation(DateTime eventEnd, std::function<void()> then) {
    // Exactly five minutes left brings no warning. An event already over gives a negative
    // difference, so it does.
    if (eventEnd - Clock::Instance().Now() >= eventEndWarningTime) return then();
    MenuDialog::SimpleShow(Text("UI_DIALOG_WARNING_EVENT_LIFE_RECOVER"), MenuDialog::SIZE::NORMAL, std::move(then));
}

void OfferEventStamina(const Stamina& stamina, int price, DateTime eventEnd, std::function<void()> onBought) {
    // The stamina is copied, since the dialog may answer after the caller's reference is gone.
    const auto deliver = [stamina, onBought = std::move(onBought)] {
        LifeManager::RecoverCurrentLife(stamina.type, stamina.max, 1);
        onBought();
    };
    ExecLifeRecoverTimeLimitConfirmation(eventEnd, [price, deliver] {
        OfferForCrystals(price, Text("UI_DIALOG_HARD_QUEST_LIFE_RCOVER_BODY"),
                         Text("UI_DIALOG_HARD_QUEST_LIFE_RCOVER_BUTTON"), deliver);
    });
}
