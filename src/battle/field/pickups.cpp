#include "battle/field/pickups.h"

#include "battle/field/field_layout.h"
#include "battle/field/field_objects.h"
#include "battle/field/tap_obj_manager.h"
#include "collection/material/material_manager.h"
#include "foundation/wallet/game_money.h"
#include "quests/log/log_manager.h"

void Coin::PayAndDrop(int count, const BigInt& moneyPerCoin) {
    GameMoney::Add(moneyPerCoin * count, GameMoney::TYPE::MONEY);
    for (int i = 0; i < count; ++i) {
        Coin& coin = *DropFieldObject(coinTags[0], field::enemyDropPopPos, POP_OBJ_DROP_TYPE::ENEMY).Get<Coin>();
        coin.SetValue(moneyPerCoin);
        coin.isPaid = true;
    }
}

void Coin::SetValue(BigInt value) {
    coinValue = std::move(value);
    isPaid = false;
}

void Coin::SetValue(std::string_view decimal) {
    SetValue(BigInt::Parse(decimal).value_or(0));
}

BigInt Coin::TapStart() {
    TapObjManager::Instance().DispPopObjGetNumText(type, position, coinValue);
    return isPaid ? BigInt() : coinValue;
}

void Coin::TapEnd(const BigInt& amount) const {
    GameMoney::Add(amount, GameMoney::TYPE::MONEY);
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
