/*
 * Keeps one shared set of frame times that only `Advance` moves, so a new scale first counts in
 * the next frame.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/core/registry.h"

namespace {
constexpr Seconds longestGameStep = 1.0s / 3;
}

float Time::Delta() {
    return Shared<Time>().delta;
}

float Time::RealDelta() {
    return Shared<Time>().realDelta;
}

Seconds Time::Game() {
    return Shared<Time>().game;
}

Seconds Time::Real() {
    return Shared<Time>().real;
}

std::int64_t Time::Frame() {
    return Shared<Time>().frame;
}

void Time::SetScale(float scale) {
    Shared<Time>().scale = scale;
}

float Time::Scale() {
    return Shared<Time>().scale;
}

void Time::Advance(Seconds elapsed) {
    Time& time = Shared<Time>();
    // The limit comes before the scale: 1 s at scale 0.5 adds about 0.167 s of game time but a
    // full second of real time.
    const Seconds step = std::min(elapsed, longestGameStep) * time.scale;
    time.delta = static_cast<float>(step.count());
    time.realDelta = static_cast<float>(elapsed.count());
    time.game += step;
    time.real += elapsed;
    ++time.frame;
}
