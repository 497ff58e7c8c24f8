#pragma once

#include <span>

#include "battle/status/status.h"

/// What a status depends on besides effects and constants.
struct StatusBasis {
    BigInt attack;
    /// 200 is double damage.
    int criticalPer = 0;
    int servantHaveNum = 0;
};

/// Folds the effects, whose conditions the caller has found to be met, and derives the damages and weights.
ComputedStatus ComputeStatus(std::span<const StatusEffect* const> effects, const StatusBasis& basis);
