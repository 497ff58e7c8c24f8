#pragma once

#include <span>

/// Turns the whole mix down for a moment when it would clip, and leaves it untouched otherwise.
class Limiter final {
public:
    void Apply(std::span<float> samples);

private:
    float gain = 1;
};
