#pragma once

#include <optional>

#include "engine/core/big_int.h"
#include "engine/core/geometry.h"

struct VideoRewardMaster;

/// What each coin of a video's prize is worth on the current stage.
BigInt VideoMoneyPerCoin();

/// Drops a roulette's prize as pickups: at `place`, or out of the enemy without one. What a random item holds appears
/// at `itemPlace`.
void PayRoulettePrize(const VideoRewardMaster& row, const BigInt& moneyPerCoin, int randomItemIndex,
                      std::optional<Vec2> place, Vec2 itemPlace);

/// Drops the crystals or the relics of a "stage" row.
void PaySpecialPrize(const VideoRewardMaster& row, Vec2 place);

/// What an interstitial box holds.
struct InterstitialReward {
    int coins = 0;
    int relics = 0;
    int materialId = 0;

    /// Its relics are shares of what a prestige pays at the best stage and at the current one.
    static InterstitialReward Draw(int bestStageRelics, int currentStageRelics);
    void Pay(Vec2 place) const;
};
