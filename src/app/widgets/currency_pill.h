#pragma once

#include "engine/ui/box.h"
#include "foundation/wallet/game_money.h"

namespace ui {

/// How much of a currency the player holds, on a lozenge. The number rolls to each new amount.
Box& CurrencyPill(GameMoney::TYPE currency);
/// A currency's icon beside a fixed amount.
Box& Amount(const BigInt& amount, GameMoney::TYPE currency);

} // namespace ui
