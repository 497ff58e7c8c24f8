#include "engine/core/random.h"

#include <limits>
#include <random>

#include "engine/core/registry.h"

Random::Random() {
    std::random_device device;
    state = std::uniform_int_distribution<std::uint64_t>()(device);
}

Random& Random::Instance() {
    return Shared<Random>();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 bits drawn for a range of at most 32, the remainder's bias is too small to observe.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int bits = std::numeric_limits<float>::digits;
    return static_cast<float>(Next() >> (64 - bits)) / (1 << bits);
}

// SplitMix64: eight bytes of state, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}
