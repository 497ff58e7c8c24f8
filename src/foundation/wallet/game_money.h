#pragma once

#include <string>

#include "engine/core/big_int.h"
#include "engine/core/named_enum.h"

/// The wallet: one saved amount per currency, never below zero. Coins and dungeon points are kept per dungeon, and a
/// dungeon id of 0 stands for the current one. Every change is announced as `OnGameMoneyChanged`.
class GameMoney final {
public:
    /// `MONEY` is coins and `IAP_ITEM` crystals. The names are part of save keys and tables.
    NAMED_MEMBER_ENUM(TYPE, NONE, MONEY, IAP_ITEM, RELIC, GOD_JUICE, DUNGEON_PT, GOD_BALL, VIP_PT);

    GameMoney() = delete;

    static BigInt Get(TYPE type);
    static void Set(const BigInt& amount, TYPE type, int dungeonId = 0);
    static void Add(const BigInt& amount, TYPE type);
    static bool IsHave(const BigInt& amount, TYPE type) { return Get(type) >= amount; }
    /// Spends the amount and announces `OnGameMoneyUsed`; false, with nothing changed, when the wallet holds less.
    static bool Use(const BigInt& amount, TYPE type);

    /// While off, god balls change in silence, so that their counters do not give a gacha result away. Switching it on
    /// announces the amount.
    static void SetIsSendGodBallChangedToObserver(bool send);

    static std::string GetSaveKey(TYPE type, int dungeonId = 0);
    /// These are empty for a currency that has no such text.
    static std::string GetGameMoneyName(TYPE type);
    static std::string GetGameMoneyDescription(TYPE type);
};
