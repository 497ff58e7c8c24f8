#include "foundation/wallet/game_money_text.h"

#include <algorithm>

#include "app/events/notification_manager.h"
#include "foundation/numbers/num_string_converter.h"

GameMoneyText& GameMoneyText::Abbreviated() {
    IS_DISP_DIRECT_NUM = false;
    if (IsEnabled()) Show(currentNum);
    return *this;
}

GameMoneyText& GameMoneyText::SetDuration(Seconds length) {
    duration = length;
    return *this;
}

void GameMoneyText::OnCreate() {
    NotificationManager::Regist<OnGameMoneyChanged>(*this, [this](const OnGameMoneyChanged& event) {
        // The event's own amount may be another dungeon's, or one that an earlier listener has changed again.
        if (event.TYPE == type) count.Start(currentNum, GameMoney::Get(type), duration);
    });
}

void GameMoneyText::OnEnable() {
    // A panel that opens shows the amount as it is, not what changed while it was closed.
    count.End();
    Show(GameMoney::Get(type));
}

void GameMoneyText::Update() {
    if (count.IsEnd()) return;
    // It moves by one a frame at the least, so that a small change shows at once.
    const BigInt& target = count.Target();
    const BigInt& lastCurrentNum = currentNum;
    BigInt next = count.Advance();
    if (target > lastCurrentNum) next = std::max(next, lastCurrentNum + 1);
    if (target < lastCurrentNum) next = std::min(next, lastCurrentNum - 1);
    if (next == target) count.End();
    Show(std::move(next));
}

void GameMoneyText::Show(BigInt amount) {
    currentNum = std::move(amount);
    ShowNumber(IS_DISP_DIRECT_NUM ? currentNum.ToString() : NumStringConverter::NumConvertToDispString(currentNum));
}
