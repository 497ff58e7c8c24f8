/*
 * Fits reward rows to the shared wheel; SetData must come before StartAnimation, which looks the
 * result up among them.
 */
#pragma once

#include "economy/roulette/roulette_canvas.h"

class BigInt;
struct VideoRewardMaster;

/// The wheel of coin prizes.
class VideoRewardRouletteCanvas final : public RouletteCanvas {
public:
    VideoRewardRouletteCanvas();

    void SetData(const std::vector<const VideoRewardMaster*>& rows, const BigInt& moneyPerCoin, int randomItemIndex);
};
