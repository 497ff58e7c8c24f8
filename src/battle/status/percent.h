#pragma once

#include "engine/core/big_int.h"

/// The amount raised by a percentage (lowered by a negative one), without the fraction.
inline BigInt AddPercent(const BigInt& amount, const BigInt& percent) {
    return amount * (percent + 100) / 100;
}

/// The same for an int; the result stops at an int's limits.
inline int AddPercent(int amount, int percent) {
    return AddPercent(BigInt(amount), percent).ToInt();
}
