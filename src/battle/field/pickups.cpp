/*
 * Credits what pickups are worth and drops those whose worth was credited beforehand. An unpaid
 * coin hands out its value in TapStart, and the TapEnd methods add the amount they are given to
 * the wallet or the materials. Pickups from the paid drops carry a mark instead, so that they only
 * show a gain that has been booked.
 */
#include "battle/field/pickups.h"

#include <algorithm>

#include "battle/field/field_layout.h"
#include "battle/field/field_objects.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/tap_obj_manager.h"
#include "collection/material/material_manager.h"
#include "engine/scene/world.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"

namespace {

void DropPaidPickups(std::string_view tag, int count, Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    for (int i = 0; i < count; ++i) DropFieldObject(tag, point, dropType).Get<RewardTapObjBase>()->MarkPaid();
}

} // namespace

void Coin::PayAndDrop(int count, const BigInt& moneyPerCoin) {
    // The whole sum is added before any coin falls: 5 coins of 20 give 100 at once, whether or not
    // they are collected.
    GameMoney::Add(moneyPerCoin * count, GameMoney::TYPE::MONEY);
    DropPaid(count, moneyPerCoin, field::enemyDropPopPos, POP_OBJ_DROP_TYPE::ENEMY);
}

void Coin::DropPaid(int count, const BigInt& moneyPerCoin, Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    for (int i = 0; i < count; ++i) {
        Coin& coin = *DropFieldObject(coinTags[0], point, dropType).Get<Coin>();
        // The value is set even though it is paid, because TapStart still displays it.
        coin.SetValue(moneyPerCoin);
        coin.MarkPaid();
    }
}

bool Coin::AnyOnTheWay() {
    // The pool's idle objects are disabled, and so not found.
    const World& world = World::Instance();
    // A collected coin goes on as a MoveObjLight, an object of another class, so both are
    // searched.
    return !world.FindAll<Coin>().empty() ||
           std::ranges::any_of(world.FindAll<MoveObjLight>(), &MoveObjLight::carriesCoin);
}

void Coin::SetValue(BigInt value) {
    coinValue = std::move(value);
}

void Coin::SetValue(std::string_view decimal) {
    // Text that cannot be parsed makes the coin worth 0.
    SetValue(BigInt::Parse(decimal).value_or(0));
}

BigInt Coin::TapStart() {
    TapObjManager::Instance().DispPopObjGetNumText(type, position, coinValue);
    // A paid coin shows its value but yields zero, so the money is not added twice.
    return isPaid ? BigInt() : coinValue;
}

void Coin::TapEnd(const BigInt& amount) const {
    GameMoney::Add(amount, GameMoney::TYPE::MONEY);
    // Counts one coin for each call, whatever the amount.
    LogManager::AddLog(LogManager::COIN, 1);
}

void Relic::TapEnd(const BigInt& amount) const {
    GameMoney::Add(amount, GameMoney::TYPE::RELIC);
}

void Crystal::TapEnd(const BigInt& amount) const {
    GameMoney::Add(amount, GameMoney::TYPE::IAP_ITEM);
}

MaterialObj::MaterialObj(std::string_view kind)
    : RewardTapObjBase(kind, POP_OBJ_TYPE::MATERIAL), materialId(std::atoi(tag.c_str() + tag.find('_') + 1)) {}

void MaterialObj::TapEnd(const BigInt& amount) const {
    MaterialManager::AddMaterial(materialId, amount.ToInt());
}

// Adds nothing to the player's stock; as the pickups are marked paid, the caller has to book the
// treasure itself.
void DropPaidTreasure(POP_OBJ_TYPE type, int count, Vec2 point, POP_OBJ_DROP_TYPE dropType, int materialId) {
    for (const PickupCount& pickup : PickupsOf(type, count, materialId)) {
        DropPaidPickups(pickup.tag, pickup.count, point, dropType);
    }
}
