/*
 * Reads lists of keys from JSON and samples them between the two keys around a time, by the ease
 * of the later one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/core/json.h"

std::optional<Curve> Curve::Parse(const Json& keys) {
    Curve curve;
    for (const Json& key : keys.Items()) {
        if (!key[0].IsNumber() || !key[1].IsNumber()) return std::nullopt;
        const float time = ReadNumber(key[0]);
        if (!curve.keys.empty() && time < curve.keys.back().time) return std::nullopt;

        const std::string& easeName = key.Items().back().AsString();
        const std::optional<Ease> ease = easeName.empty() ? Ease::InOutSine : ParseEase(easeName);
        // "Step" is kept without an ease, which `At` takes as a jump.
        if (!ease && easeName != "Step") return std::nullopt;

        const float x = ReadNumber(key[1]);
        curve.keys.push_back({time, {x, ReadNumber(key[2], x)}, ease});
    }
    // `At` reads a key without asking whether there is one.
    if (curve.keys.empty()) return std::nullopt;
    return curve;
}

Vec2 Curve::At(float time) const {
    // Finds the first key strictly later than `time`, so among keys at the same time the last one
    // counts, and the span divided by below is never zero. With keys at 0 and 2, time 1 is eased
    // from 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease) return last.value;
    return glm::mix(last.value, next->value, Eased(*next->ease, (time - last.time) / (next->time - last.time)));
}

float ReadNumber(const Json& number, float fallback) {
    constexpr double limit = 100'000;
    // Clamped while still a double, before it narrows to float.
    return static_cast<float>(std::clamp(number.AsDouble(fallback), -limit, limit));
}

Vec2 ReadPair(const Json& pair, Vec2 fallback) {
    if (pair.IsNumber()) return Vec2(ReadNumber(pair));
    return {ReadNumber(pair[0], fallback.x), ReadNumber(pair[1], fallback.y)};
}
