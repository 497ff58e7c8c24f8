#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

/// Sweeps its node from one angle to another, over and over. Unlike a tween, it goes on after the node was disabled.
class SpriteTween final : public Component {
public:
    SpriteTween(float fromDegrees, float toDegrees, Seconds duration)
        : from(fromDegrees), to(toDegrees), duration(duration) {}

private:
    void Update() override {
        elapsed += Seconds(Time::Delta());
        const double sweeps = duration > 0s ? elapsed / duration : 0;
        GetNode().rotation = std::lerp(from, to, static_cast<float>(sweeps - std::floor(sweeps)));
    }

    float from;
    float to;
    Seconds duration;
    Seconds elapsed{};
};
