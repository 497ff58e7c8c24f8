#pragma once

#include <string_view>

#include "battle/field/field_layout.h"

class ParticleEffect;

/// One of `content/effects/`, played over the battle and returned to the pool when its last particle has died.
class PoolingParticle final : public Node {
public:
    explicit PoolingParticle(std::string_view effectName);

    /// Plays the effect at a point of the world, with the effects of the fight unless told otherwise. An empty name
    /// plays nothing, and gives null.
    static PoolingParticle* Play(std::string_view effectName, Vec2 position, Sorting drawnAt = field::effectSorting);

    /// Lets an effect that loops die away.
    void Stop();

    bool AUTO_DESTROY = true;

private:
    void OnEnable() override;
    void Update() override;

    ParticleEffect& effect;
};
