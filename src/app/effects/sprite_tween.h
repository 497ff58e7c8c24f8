#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

/// Sweeps its node from one angle to another, over and over. Unlike a tween, it goes on after the node was disabled.
class SpriteTween final : public Component {
public:
    SpriteTween(float fromDegrees, float toDegrees, Seconds duration)
        : _rotationFrom(fromDegrees), _rotationTo(toDegrees), _rotationDuration(duration) {}

private:
    void Update() override {
        _currentRotationTime += Seconds(Time::Delta());
        const double sweeps = _rotationDuration > 0s ? _currentRotationTime / _rotationDuration : 0;
        GetNode().rotation = std::lerp(_rotationFrom, _rotationTo, static_cast<float>(sweeps - std::floor(sweeps)));
    }

    float _rotationFrom;
    float _rotationTo;
    Seconds _rotationDuration;
    Seconds _currentRotationTime{};
};
