#include "engine/audio/limiter.h"

#include <cmath>

namespace {

constexpr float ceiling = 0.98f;
/// The share of the lost gain that returns with each sample: most of it within a quarter of a second.
constexpr float recovery = 1e-4f;

} // namespace

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        gain += (1 - gain) * recovery;
        if (std::abs(sample) * gain > ceiling) gain = ceiling / std::abs(sample);
        sample *= gain;
    }
}
