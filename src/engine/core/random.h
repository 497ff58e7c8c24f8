#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// A source of chance whose results depend on the seed alone, whatever the platform (the standard distributions
/// promise no such thing). Not for secrets.
class Random final {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The game's one source. Main thread only.
    static Random& Instance();

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `min` up to but not including `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    /// 64 random bits.
    std::uint64_t Next();

    /// One of the items, of which there must be some.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        using std::swap;
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            swap(items[last], items[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};
