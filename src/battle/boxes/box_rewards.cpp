#include "battle/boxes/box_rewards.h"

#include <algorithm>
#include <cmath>

#include "battle/field/field_layout.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "collection/item/item_manager.h"
#include "economy/roulette/video_reward_master.h"
#include "engine/core/random.h"
#include "foundation/master/const_master.h"
#include "foundation/resources/resource_table_master.h"

namespace {

using enum PopManager::REWARD_POP_OBJ_TYPE;

constexpr int mostInterstitialCoins = 3;
constexpr int commonMaterials = 5;

} // namespace

BigInt VideoMoneyPerCoin() {
    return StatusManager::Instance().GetVideoBoxMoneyPerCoin(StageManager::Instance().GetCurrentStageMoneyPerCoin());
}

void PayRoulettePrize(const VideoRewardMaster& row, const BigInt& moneyPerCoin, int randomItemIndex,
                      std::optional<Vec2> place, Vec2 itemPlace) {
    PopManager& pop = PopManager::Instance();
    const Vec2 point = place.value_or(field::enemyDropPopPos);
    const POP_OBJ_DROP_TYPE dropType = place ? POP_OBJ_DROP_TYPE::REPLACE : POP_OBJ_DROP_TYPE::ENEMY;
    pop.PopRewardObj(COIN, row.reward_arg, point, dropType, moneyPerCoin);
    if (row.freebie_resource_table_id == 0) return;

    for (const ResourceTableMaster& extra :
         ResourceTableMasterManager::Instance().GetList(row.freebie_resource_table_id)) {
        if (extra.resource_type == "CRYSTAL") pop.PopRewardObj(CRYSTAL, extra.count, point, dropType, {});
        if (extra.resource_type == "RELIC") pop.PopRewardObj(RELIC, extra.count, point, dropType, {});
        if (extra.resource_type == "MATERIAL")
            pop.PopRewardObjMaterial(extra.resource_type_arg, extra.count, point, dropType);
        if (extra.resource_type != "ITEM") continue;
        if (const auto drawn = ItemManager::GetRandomMaterial(extra.resource_type_arg, randomItemIndex))
            pop.PopRewardObjMaterial(drawn->resource_type_arg, drawn->count, itemPlace);
    }
}

void PaySpecialPrize(const VideoRewardMaster& row, Vec2 place) {
    if (row.reward_type == "crystal") PopManager::Instance().PopRewardObj(CRYSTAL, row.reward_arg, place);
    if (row.reward_type == "relic") PopManager::Instance().PopRewardObj(RELIC, row.reward_arg, place);
}

InterstitialReward InterstitialReward::Draw(int bestStageRelics, int currentStageRelics) {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    const float relics =
        constants.GetFloat("INTERSTITIAL_RELIC_FIXED_RATE", 1) / 100 * static_cast<float>(bestStageRelics) +
        constants.GetFloat("INTERSTITIAL_RELIC_FLUCTUATION_RATE", 0) / 100 * static_cast<float>(currentStageRelics);
    Random& random = Random::Instance();
    return {.coins = random.Range(1, mostInterstitialCoins + 1),
            .relics = std::max(1, static_cast<int>(std::floor(relics))),
            .materialId = random.Range(1, commonMaterials + 1)};
}

void InterstitialReward::Pay(Vec2 place) const {
    PopManager& pop = PopManager::Instance();
    pop.PopRewardObj(COIN, coins, place, StageManager::Instance().GetCurrentStageMoneyPerCoin());
    pop.PopRewardObj(RELIC, relics, place);
    pop.PopRewardObjMaterial(materialId, 1, place);
}
