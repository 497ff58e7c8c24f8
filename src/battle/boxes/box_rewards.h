#pragma once

#include "battle/boxes/video_prize.h"
#include "engine/core/big_int.h"

/// What each coin of a video's prize is worth on the current stage.
BigInt VideoMoneyPerCoin();

/// What an interstitial box holds.
struct InterstitialReward {
    int coins = 0;
    int relics = 0;
    int materialId = 0;

    /// Its relics are shares of what a prestige pays at the best stage and at the current one.
    static InterstitialReward Draw(int bestStageRelics, int currentStageRelics);
    /// With the coins of the current stage.
    VideoPrize Prize() const;
};
