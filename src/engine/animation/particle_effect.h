#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Emitter;

/// Plays one of `content/effects/` in game time, from when it joins the scene. It is in world units; inside a canvas
/// it takes a scale of 100. The node's `color` tints it. It draws nothing from the game's source of chance, and costs
/// next to nothing while it is not drawn.
class ParticleEffect final : public Node {
public:
    /// An effect that is missing or damaged is reported to `Misses`, and is over at once.
    explicit ParticleEffect(std::string_view effectName);

    /// Plays an effect under a node, and destroys it when it is over.
    static ParticleEffect& PlayOnce(Node& parent, std::string_view effectName, Vec2 position = {0, 0});

    bool destroyWhenDone = false;

    /// Whether any particle is left, or still to come.
    bool IsAlive() const;
    /// Alive, and not stopped.
    bool IsPlaying() const;
    /// No more particles are born; those there are live out their lives.
    void Stop();
    /// Clears it and plays it anew, with other particles.
    void Restart();

    void Draw(Painter& painter) override;

private:
    struct Footprint {
        double time;
        Transform toWorld;
    };

    void Update() override;
    void LateUpdate() override;
    Transform WorldTransformAt(double moment) const;

    std::shared_ptr<const std::vector<Emitter>> emitters;
    std::uint64_t seed = 0;
    double time = 0;
    double stopTime = 0;
    /// Where it has been, for as long as a particle of its trail lives.
    std::deque<Footprint> path;
    float trailLife = 0;
};
