#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/painter.h"

class Random;

/// A particle at one moment of its life.
struct Particle {
    /// When it was born, on the effect's clock.
    double birth = 0;
    /// Takes the emitter's sprite to the effect's space, in canvas units.
    Transform placement;
    Color color;
};

/// One kind of particle of an effect; docs/content.md describes its settings. A particle's whole life follows from the
/// seed and its number, so nothing is simulated from frame to frame: those alive are worked out when they are drawn.
class Emitter final {
public:
    /// Nothing when a setting is unknown or unsound.
    static std::optional<Emitter> Parse(const Json& json);

    Sprite sprite;
    Blend blend = Blend::Normal;
    /// Its particles stay behind when the effect moves on.
    bool leavesTrail = false;

    float LongestLife() const { return life.y; }
    /// When its last particle is gone, if none is born after `stopTime`.
    double EndTime(double stopTime) const;
    void ForEachAlive(double time, double stopTime, std::uint64_t seed,
                      const std::function<void(const Particle&)>& visit) const;

private:
    double LastBirth(double stopTime) const;
    std::optional<Particle> ParticleAt(double time, double birth, std::int64_t number, Random random) const;
    Color ColorAt(float progress, Random& random) const;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;

    // Ranges, from which each particle draws its own value.
    Vec2 life, angle, radius, speed, rotation, spin, size;

    Vec2 at, box, gravity;
    float drag = 0;
    float sway = 0;
    float flutter = 0;
    bool align = false;

    Curve scale{Vec2(1)};
    Curve alpha{Vec2(1)};
    std::vector<Color> colors;
    std::vector<Color> gradient;
};
