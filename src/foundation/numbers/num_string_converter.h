#pragma once

#include <concepts>
#include <string>

#include "engine/core/big_int.h"

/// Writes amounts as players see them: a few leading digits, never rounded, and a unit word ("12.34K", "1.23万").
class NumStringConverter final {
public:
    NumStringConverter() = delete;

    static std::string NumConvertToDispString(const BigInt& number) { return NumConvertToDispString2(number); }
    static std::string NumConvertToDispString(std::integral auto number) { return NumConvertToDispString2(number); }
    /// Below 1000 it has one decimal.
    static std::string NumConvertToDispString(float number);

    static std::string NumConvertToDispString2(const BigInt& number);
};
