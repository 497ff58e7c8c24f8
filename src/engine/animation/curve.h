#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

class Json;

/// One or two numbers that change over time, from key to key. Before the first key and after the last they rest.
class Curve final {
public:
    explicit Curve(Vec2 constant) : keys{{0, constant, std::nullopt}} {}

    /// Reads `[[time, x, y, "Ease"], ...]`, in which y is x when absent. Nothing unless the keys are sound and in
    /// order.
    static std::optional<Curve> Parse(const Json& keys);

    Vec2 At(float time) const;

private:
    struct Key {
        float time;
        Vec2 value;
        /// How the value gets here from the key before; without one it jumps on arrival.
        std::optional<Ease> ease;
    };

    Curve() = default;

    std::vector<Key> keys;
};

/// A number of animation data, kept within bounds that no arithmetic on it overflows.
float ReadNumber(const Json& number, float fallback = 0);
/// `[x, y]`, or one number for both.
Vec2 ReadPair(const Json& pair, Vec2 fallback = {0, 0});
