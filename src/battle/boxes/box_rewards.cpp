/*
 * Works out what a video coin is worth and draws the contents of an interstitial box. Draw fixes
 * the amounts, partly by chance and partly from master constants, and Prize turns them into a
 * VideoPrize. The worth of the coins is read only in Prize, so it follows the stage that is
 * current then.
 */
#include "battle/boxes/box_rewards.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "foundation/master/const_master.h"

namespace {

constexpr int mostInterstitialCoins = 3;
constexpr int commonMaterials = 5;

} // namespace

BigInt VideoMoneyPerCoin() {
    return StatusManager::Instance().GetVideoBoxMoneyPerCoin(StageManager::Instance().GetCurrentStageMoneyPerCoin());
}

InterstitialReward InterstitialReward::Draw(int bestStageRelics, int currentStageRelics) {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    // Both rates are percentages. With the fallback rates of 1 and 0, 250 relics at the best stage
    // give 2.5, which is floored to 2.
    const float relics =
        constants.GetFloat("INTERSTITIAL_RELIC_FIXED_RATE", 1) / 100 * static_cast<float>(bestStageRelics) +
        constants.GetFloat("INTERSTITIAL_RELIC_FLUCTUATION_RATE", 0) / 100 * static_cast<float>(currentStageRelics);
    Random& random = Random::Instance();
    // A share below one relic still pays one: 40 relics at 1% are 0.4, floored to 0 and raised to
    // 1.
    return {.coins = random.Range(1, mostInterstitialCoins + 1),
            .relics = std::max(1, static_cast<int>(std::floor(relics))),
            .materialId = random.Range(1, commonMaterials + 1)};
}

VideoPrize InterstitialReward::Prize() const {
    return VideoPrize()
        .SetCoins(coins, StageManager::Instance().GetCurrentStageMoneyPerCoin())
        .AddRelics(relics)
        .AddMaterial(materialId, 1);
}
