#pragma once

#include <string_view>

#include "engine/animation/particle_effect.h"
#include "engine/core/geometry.h"

/// Plays one of `content/effects/` on the middle of a widget, and destroys it when it is over.
inline ParticleEffect& PlayUiEffect(Node& widget, std::string_view effectName) {
    ParticleEffect& effect = ParticleEffect::PlayOnce(widget, effectName);
    effect.scale = Vec2(canvasUnitsPerWorldUnit);
    return effect;
}
