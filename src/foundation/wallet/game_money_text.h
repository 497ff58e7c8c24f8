#pragma once

#include "foundation/numbers/num_text_updater.h"
#include "foundation/wallet/game_money.h"

/// A label that shows how much of a currency the player holds, and counts to each new amount.
class GameMoneyText final : public NumberLabel<GameMoneyText> {
public:
    explicit GameMoneyText(GameMoney::TYPE type, const TextStyle& style = theme.number)
        : NumberLabel(style), type(type) {}

    /// Shows "12.34K" in place of all the digits.
    GameMoneyText& Abbreviated();
    GameMoneyText& SetDuration(Seconds length);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Show(BigInt amount);

    GameMoney::TYPE type;
    bool IS_DISP_DIRECT_NUM = true;
    Seconds duration = 0.3s;
    BigInt currentNum;
    NumberCount count;
};
