#pragma once

#include <cstdint>

#include "engine/core/seconds.h"

/// The frame's times. They move only when the main loop steps a frame, so a test can run them at any pace.
/// The date and the time of day are the business of `Clock`.
class Time final {
public:
    /// Game seconds since the last frame.
    static float Delta();
    static float RealDelta();
    /// Game time since launch.
    static Seconds Game();
    /// Time since launch, whatever the scale.
    static Seconds Real();
    static std::int64_t Frame();

    /// How fast game time runs against real time; 0 stops it.
    static void SetScale(float scale);
    static float Scale();

    /// Begins a frame. Game time takes only so much of a long one, so that a hitch does not make things jump.
    static void Advance(Seconds elapsed);

private:
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    Seconds game{};
    Seconds real{};
    std::int64_t frame = 0;
};
