/*
 * Gathers coins and treasures from master rows into one prize, pays it into the wallets and shows
 * it as pickups. Coins are kept as a count and a worth, while everything else passes through
 * AddTreasure into a single list. Pay and Drop read the same contents and leave them unchanged, so
 * the pickups match what was paid.
 */
#include "battle/boxes/video_prize.h"

#include "battle/field/field_layout.h"
#include "battle/field/pickups.h"
#include "collection/item/item_manager.h"
#include "collection/material/material_manager.h"
#include "economy/roulette/video_reward_master.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"

VideoPrize VideoPrize::OfRoulette(const VideoRewardMaster& row, const BigInt& moneyPerCoin, int randomItemIndex) {
    VideoPrize prize;
    prize.SetCoins(row.reward_arg, moneyPerCoin);
    if (row.freebie_resource_table_id == 0) return prize;

    for (const ResourceTableMaster& extra :
         ResourceTableMasterManager::Instance().GetList(row.freebie_resource_table_id)) {
        if (extra.resource_type == "CRYSTAL") prize.AddCrystals(extra.count);
        if (extra.resource_type == "RELIC") prize.AddRelics(extra.count);
        if (extra.resource_type == "MATERIAL") prize.AddMaterial(extra.resource_type_arg, extra.count);
        // An ITEM row is never added itself. It stands for the material drawn for randomItemIndex,
        // and adds nothing when the draw comes back empty.
        if (extra.resource_type != "ITEM") continue;
        if (const auto drawn = ItemManager::GetRandomMaterial(extra.resource_type_arg, randomItemIndex))
            prize.AddTreasure({POP_OBJ_TYPE::MATERIAL, drawn->count, drawn->resource_type_arg, true});
    }
    return prize;
}

// Any other reward type leaves the prize empty, and coins are not set in either case.
VideoPrize VideoPrize::OfSpecial(const VideoRewardMaster& row) {
    VideoPrize prize;
    if (row.reward_type == "crystal") prize.AddCrystals(row.reward_arg);
    if (row.reward_type == "relic") prize.AddRelics(row.reward_arg);
    return prize;
}

// Replaces the coins and their worth, unlike the Add methods, which pile up.
VideoPrize& VideoPrize::SetCoins(int count, const BigInt& worthEach) {
    coins = count;
    moneyPerCoin = worthEach;
    return *this;
}

// Drops counts of 0 or less, so Pay and Drop only meet positive ones. Equal kinds are not merged:
// two lots of relics stay two entries and are paid and dropped one after the other.
VideoPrize& VideoPrize::AddTreasure(Treasure treasure) {
    if (treasure.count > 0) treasures.push_back(treasure);
    return *this;
}

void VideoPrize::Pay() const {
    // The wallet gets money, not coins: 3 coins worth 500 each add 1500.
    if (coins > 0) GameMoney::Add(moneyPerCoin * coins, GameMoney::TYPE::MONEY);
    for (const Treasure& treasure : treasures) {
        if (treasure.type == POP_OBJ_TYPE::CRYSTAL) GameMoney::Add(treasure.count, GameMoney::TYPE::IAP_ITEM);
        if (treasure.type == POP_OBJ_TYPE::RELIC) GameMoney::Add(treasure.count, GameMoney::TYPE::RELIC);
        if (treasure.type == POP_OBJ_TYPE::MATERIAL) MaterialManager::AddMaterial(treasure.materialId, treasure.count);
    }
}

void VideoPrize::Drop(std::optional<Vec2> place, Vec2 itemPlace) const {
    const Vec2 point = place.value_or(field::enemyDropPopPos);
    const POP_OBJ_DROP_TYPE dropType = place ? POP_OBJ_DROP_TYPE::REPLACE : POP_OBJ_DROP_TYPE::ENEMY;
    Coin::DropPaid(coins, moneyPerCoin, point, dropType);
    for (const Treasure& treasure : treasures) {
        // What came out of a random item goes to itemPlace as REPLACE, even when the rest of the
        // prize falls from the enemy.
        const bool isAside = treasure.isFromItem;
        DropPaidTreasure(treasure.type, treasure.count, isAside ? itemPlace : point,
                         isAside ? POP_OBJ_DROP_TYPE::REPLACE : dropType, treasure.materialId);
    }
}
