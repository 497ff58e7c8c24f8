/*
 * Sets a currency's icon beside a number, either one that follows the player's holdings or one
 * written once.
 */
#include "app/widgets/currency_pill.h"

#include "engine/ui/ui.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/wallet/game_money_text.h"

namespace {

// Keeps the pill from shrinking around a short amount.
constexpr float narrowestPill = 170;

Image& IconOf(GameMoney::TYPE currency) {
    return ui::Icon(CommonSpriteLoader::Load(currency), theme.iconSmall);
}

} // namespace

Box& ui::CurrencyPill(GameMoney::TYPE currency) {
    // The number grows into the width that the icon leaves.
    return Pill(IconOf(currency), Make<GameMoneyText>(currency).Abbreviated().Grow())
        .Padding({theme.gapSmall, theme.gapSmall, theme.pill.padding.right, theme.gapSmall})
        .MinWidth(narrowestPill);
}

Box& ui::Amount(const BigInt& amount, GameMoney::TYPE currency) {
    return Row(IconOf(currency), Label(NumStringConverter::NumConvertToDispString(amount), theme.number))
        .Gap(theme.gapSmall);
}
