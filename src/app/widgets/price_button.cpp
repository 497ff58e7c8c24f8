/*
 * A price comes in two kinds. One in a currency is remembered in `followed` and tested again
 * whenever that currency changes; one with a ready-made text is the caller's to update. Both show
 * through `ShowAffordable`, which sets the ink, the grey and the taps together.
 */
#include "app/widgets/price_button.h"

#include "app/events/notification_manager.h"
#include "engine/ui/ui.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

constexpr float textSize = 22;

} // namespace

PriceButton::PriceButton(std::string caption, const ButtonStyle& style) : Chainable(style) {
    buttonTitleText = ui::Label(theme.heading).FontSize(textSize).Centered().Wrap();
    priceContainer =
        ui::Row(priceImage = ui::Icon(theme.iconTiny), priceText = ui::Label(theme.number).FontSize(textSize));
    // Hidden until the first `SetPrice`.
    priceContainer->Gap(theme.gapSmall).Centered().Active(false);
    Content().Add(ui::Column(buttonTitleText, priceContainer).Gap(0).Centered());
    Padding({theme.gap, style.face.padding.top, theme.gap, style.face.padding.bottom});
    SetText(std::move(caption));
}

void PriceButton::OnCreate() {
    // Only the price's own currency matters; without a followed price the event changes nothing.
    NotificationManager::Regist<OnGameMoneyChanged>(*this, [this](const OnGameMoneyChanged& event) {
        if (followed && followed->currency == event.TYPE)
            ShowAffordable(GameMoney::IsHave(followed->amount, event.TYPE));
    });
}

PriceButton& PriceButton::SetText(std::string caption) {
    buttonTitleText->ShowText(std::move(caption));
    return *this;
}

PriceButton& PriceButton::SetPrice(BigInt amount, GameMoney::TYPE currency) {
    SetPrice(CommonSpriteLoader::Load(currency),
             writesInFull ? amount.ToString() : NumStringConverter::NumConvertToDispString(amount),
             GameMoney::IsHave(amount, currency));
    // Must come after the other overload, which ends in `Frozen` and would forget the price again.
    // The amount is also moved only here, after its last use.
    followed = Price{std::move(amount), currency};
    return *this;
}

PriceButton& PriceButton::SetPrice(Sprite icon, std::string amount, bool isAffordable) {
    priceContainer->SetActive(true);
    // Without an icon the image is switched off, so the amount stands alone.
    priceImage->SetActive(static_cast<bool>(icon));
    priceImage->SetSprite(std::move(icon));
    priceText->SetText(std::move(amount));
    ShowAffordable(isAffordable);
    return Frozen();
}

PriceButton& PriceButton::ClearPrice(bool isInteractable) {
    priceContainer->SetActive(false);
    // Takes back the grey that a price out of reach may have left.
    SetGreyed(false).SetInteractable(isInteractable);
    return Frozen();
}

PriceButton& PriceButton::Frozen() {
    // The text and colours stay as they were last shown; only the following ends.
    followed.reset();
    return *this;
}

PriceButton& PriceButton::InFull() {
    // Read when a price is set, so call this before `SetPrice`; an amount already written keeps
    // its form.
    writesInFull = true;
    return *this;
}

PriceButton& PriceButton::TappableWhenShort() {
    tappableWhenShort = true;
    // Opens the button at once, even if its price was already found too high; the flag keeps it so
    // at later changes.
    return Interactable(true);
}

void PriceButton::ShowAffordable(bool isAffordable) {
    priceText->Ink(isAffordable ? theme.ink : theme.bad);
    SetGreyed(!isAffordable).SetInteractable(isAffordable || tappableWhenShort);
}
