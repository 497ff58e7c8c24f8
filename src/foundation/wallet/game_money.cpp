/*
 * Reads and changes the saved amounts of the currencies. Add and Use work out a new amount from
 * Get and store it through Set, so clamping, saving and the change announcement happen in one
 * place. The save key decides whether an amount belongs to one dungeon or to the whole game.
 */
#include "foundation/wallet/game_money.h"

#include <algorithm>

#include "app/analytics/analytics_manager.h"
#include "app/events/notification_manager.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "quests/log/log_manager.h"

namespace {

struct GodBallAnnouncements {
    bool on = true;
};

} // namespace

BigInt GameMoney::Get(TYPE type) {
    return SaveWrapper::GetBigInteger(GetSaveKey(type));
}

void GameMoney::Set(const BigInt& amount, TYPE type, int dungeonId) {
    const BigInt saved = std::max(amount, BigInt(0));
    // Saved before the announcement, so that listeners who call Get find the new amount, and saved
    // even when god balls are silent.
    SaveWrapper::SetBigInteger(GetSaveKey(type, dungeonId), saved);
    if (type == TYPE::GOD_BALL && !Shared<GodBallAnnouncements>().on) return;
    NotificationManager::Notify(OnGameMoneyChanged{type, saved});
}

void GameMoney::Add(const BigInt& amount, TYPE type) {
    Set(Get(type) + amount, type);
    if (type == TYPE::GOD_BALL) LogManager::AddLog(LogManager::GOD_BALL_GET, amount.ToInt());
}

bool GameMoney::Use(const BigInt& amount, TYPE type) {
    // A price of zero or less succeeds without a change or an announcement, so a negative one
    // cannot add money.
    if (amount < 1) return true;
    // A copy, as the amount may be a price that a listener of the change works out anew.
    const OnGameMoneyUsed used{type, amount};
    const BigInt rest = Get(type) - amount;
    // This must come before Set, which would raise a negative rest to 0 and let the purchase
    // through.
    if (rest < 0) return false;
    Set(rest, type);
    NotificationManager::Notify(used);
    // Takes the amount from the copy, since the listeners have already run.
    if (type == TYPE::IAP_ITEM) AnalyticsManager::SendUseVirtualCurrencyEvent(used.VALUE);
    return true;
}

void GameMoney::SetIsSendGodBallChangedToObserver(bool send) {
    Shared<GodBallAnnouncements>().on = send;
    // Counters missed the silent changes, so they get the present amount.
    if (send) NotificationManager::Notify(OnGameMoneyChanged{TYPE::GOD_BALL, Get(TYPE::GOD_BALL)});
}

std::string GameMoney::GetSaveKey(TYPE type, int dungeonId) {
    std::string key = fmt::format("GAME_MONEY_STRING_SAVE_KEY{}", EnumName(type));
    // Other currencies have one key for the whole game, and the dungeon id is ignored for them.
    if (type != TYPE::MONEY && type != TYPE::DUNGEON_PT) return key;
    // Coins of dungeon 3 end in "MONEY3"; with id 0 the current dungeon's number is appended
    // instead.
    return key + std::to_string(dungeonId != 0 ? dungeonId : GlobalSaveDataManager::GetCurrentDungeonId());
}

std::string GameMoney::GetGameMoneyName(TYPE type) {
    switch (type) {
    case TYPE::MONEY: return Text("DEFINE_COIN");
    case TYPE::IAP_ITEM: return Text("DEFINE_CRYSTAL");
    case TYPE::RELIC: return Text("DEFINE_RELIC");
    case TYPE::GOD_BALL: return Text("DEFINE_GOD_BALL");
    case TYPE::VIP_PT: return Text("DEFINE_VIP_PT");
    default: return "";
    }
}

std::string GameMoney::GetGameMoneyDescription(TYPE type) {
    return type == TYPE::GOD_BALL ? Text("DEFINE_GOD_BALL_DESC") : "";
}
