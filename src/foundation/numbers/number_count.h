#pragma once

#include "engine/core/big_int.h"
#include "engine/core/seconds.h"

/// A number on its way to a new value, in hundredths of the distance. In low-battery mode it takes a single frame.
class NumberCount final {
public:
    void Start(BigInt start, BigInt target, Seconds length);
    /// The value after this frame's time.
    BigInt Advance();
    void End() { isEnd = true; }

    bool IsEnd() const { return isEnd; }
    const BigInt& Target() const { return to; }

private:
    BigInt from;
    BigInt to;
    Seconds duration{};
    Seconds timer{};
    bool isEnd = true;
};
