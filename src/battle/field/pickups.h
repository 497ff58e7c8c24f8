#pragma once

#include "battle/field/pop_rules.h"
#include "battle/field/reward_tap_obj_base.h"

/// A coin is worth what it was dropped with, whatever its size and whatever has happened to the bonuses since.
class Coin final : public RewardTapObjBase {
public:
    explicit Coin(std::string_view kind) : RewardTapObjBase(kind, POP_OBJ_TYPE::COIN) {}

    /// Pays for so many coins now, and drops them only for show. Coins on the field are not saved, so this is for a
    /// reward that must outlast a quit.
    static void PayAndDrop(int count, const BigInt& moneyPerCoin);
    /// Drops coins for a sum that has been paid already.
    static void DropPaid(int count, const BigInt& moneyPerCoin, Vec2 point, POP_OBJ_DROP_TYPE dropType);
    /// Whether coins still lie on the field or fly to the counter, so that the wallet does not show them yet.
    static bool AnyOnTheWay();

    void SetValue(BigInt value);
    /// A text that is no number counts as 0.
    void SetValue(std::string_view decimal);
    const BigInt& GetValue() const { return coinValue; }

private:
    BigInt TapStart() override;
    void TapEnd(const BigInt& amount) const override;

    BigInt coinValue;
};

/// Relics, as many as its size says.
class Relic final : public RewardTapObjBase {
public:
    explicit Relic(std::string_view kind) : RewardTapObjBase(kind, POP_OBJ_TYPE::RELIC) {}

private:
    void TapEnd(const BigInt& amount) const override;
};

/// One crystal.
class Crystal final : public RewardTapObjBase {
public:
    explicit Crystal(std::string_view kind) : RewardTapObjBase(kind, POP_OBJ_TYPE::CRYSTAL) {}

private:
    void TapEnd(const BigInt& amount) const override;
};

/// One piece of the material that its tag names.
class MaterialObj final : public RewardTapObjBase {
public:
    explicit MaterialObj(std::string_view kind);

    const int materialId;

private:
    void TapEnd(const BigInt& amount) const override;
};

/// Drops relics, crystals or a material only for show, for a reward that is in the wallets already. Nothing of it is
/// counted on the field, so it is not put back at the next start, and taking it pays nothing.
void DropPaidTreasure(POP_OBJ_TYPE type, int count, Vec2 point, POP_OBJ_DROP_TYPE dropType, int materialId = 0);
