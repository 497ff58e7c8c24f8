#pragma once

#include <vector>

#include "economy/roulette/roulette_canvas.h"

struct CrystalRouletteRewardMaster;

/// What a "roulette" pack holds: one spin of a wheel of crystals.
class CrystalRoulette final {
public:
    CrystalRoulette() = delete;

    /// Pays as the prize is drawn, so that quitting during the spin loses nothing.
    static void PurchaseCrystalRoulette();
    /// Whether the last spin was on an earlier calendar day.
    static bool IsAvailableCrystalRoulette();
    static void ShowCrystalRouletteProvideRateDialog();

    static void DebugResetCrystalRoulettePurchaseDate();
};

class CrystalRouletteCanvas final : public RouletteCanvas {
public:
    CrystalRouletteCanvas();

    void SetData(const std::vector<CrystalRouletteRewardMaster>& rows);
};
