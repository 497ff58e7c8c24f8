/*
 * Keeps no particles between frames: `Draw` works them out anew from the effect's seed, its time
 * and the time it was stopped. The constructor takes the emitters from a shared cache and starts
 * the clock, which `Update` moves on. When an emitter leaves a trail, `LateUpdate` also records
 * where the node was, so that `Draw` can leave a particle where it was born.
 */
#include "engine/animation/particle_effect.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/emitter.h"
#include "engine/animation/parse_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/json.h"
#include "engine/core/misses.h"
#include "engine/core/random.h"

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

/// Kept apart from the game's source of chance, so that adding a sparkle changes no draw.
struct EffectSeeds {
    Random random{0};
};

/// None unless all are sound.
std::vector<Emitter> LoadEmitters(std::string_view effectName) {
    const std::string text = Resources::Instance().Read(fmt::format("Effect/{}.json", effectName)).value_or("");
    const Json json = Json::Parse(text).value_or(Json());
    std::vector<Emitter> emitters;
    for (const Json& settings : json["emitters"].Items()) {
        std::optional<Emitter> emitter = Emitter::Parse(settings);
        if (!emitter) return {};
        emitters.push_back(std::move(*emitter));
    }
    return emitters;
}

} // namespace

ParticleEffect::ParticleEffect(std::string_view effectName) : Node(std::string(effectName)) {
    using Emitters = std::vector<Emitter>;
    // Never null: a failed load gives an empty list, which is cached like a sound one and makes
    // `IsAlive` false from the start.
    emitters = ParseOnce<Emitters>(effectName, [&] { return std::make_shared<Emitters>(LoadEmitters(effectName)); });
    if (emitters->empty()) Misses::Report("effect", effectName);
    for (const Emitter& emitter : *emitters) {
        if (emitter.leavesTrail) trailLife = std::max(trailLife, emitter.LongestLife());
    }
    Restart();
}

ParticleEffect& ParticleEffect::PlayOnce(Node& parent, std::string_view effectName, Vec2 position) {
    ParticleEffect& effect = parent.Create<ParticleEffect>(effectName);
    effect.position = position;
    effect.destroyWhenDone = true;
    return effect;
}

bool ParticleEffect::IsAlive() const {
    return std::ranges::any_of(*emitters, [&](const Emitter& emitter) { return time < emitter.EndTime(stopTime); });
}

bool ParticleEffect::IsPlaying() const {
    return stopTime == never && IsAlive();
}

void ParticleEffect::Stop() {
    // The earlier stop wins, so a second call brings no further births.
    stopTime = std::min(stopTime, time);
}

void ParticleEffect::Restart() {
    seed = Shared<EffectSeeds>().random.Next();
    time = 0;
    stopTime = never;
    path.clear();
}

void ParticleEffect::Draw(Painter& painter) {
    const Transform toWorldUnits = Transform::Of({0, 0}, 0, Vec2(1 / canvasUnitsPerWorldUnit));
    const Transform fromWorld = WorldTransform().Inverse();
    // Begun again from the same seed at each draw, so that an emitter gets the same number in
    // every frame. This needs a fixed order of emitters and one `Next` for each.
    Random seeds(seed);
    for (const Emitter& emitter : *emitters) {
        emitter.ForEachAlive(time, stopTime, seeds.Next(), [&](const Particle& particle) {
            Transform placement = toWorldUnits * particle.placement;
            // Undoes the node's present transform and applies the one it had at the birth.
            if (emitter.leavesTrail) placement = fromWorld * WorldTransformAt(particle.birth) * placement;
            painter.DrawSprite(emitter.sprite, placement, {.tint = particle.color, .blend = emitter.blend});
        });
    }
}

void ParticleEffect::Update() {
    time += Time::Delta();
    if (destroyWhenDone && !IsAlive()) Destroy();
}

void ParticleEffect::LateUpdate() {
    if (trailLife == 0 || (!path.empty() && path.back().time == time)) return;
    // One footprint from before the window is kept, for births between it and the next. With a
    // `trailLife` of 2 at time 10, the front goes once the second is older than 8.
    path.push_back({time, WorldTransform()});
    while (path.size() > 1 && path[1].time < time - trailLife) path.pop_front();
}

Transform ParticleEffect::WorldTransformAt(double moment) const {
    // `path` is in order of time, since `Restart` clears it when time goes back to 0. With
    // footprints at 1.0 and 1.2, a birth at 1.05 lies a quarter of the way between their origins;
    // the rest of the transform is the later one's.
    const auto next = std::ranges::lower_bound(path, moment, {}, &Footprint::time);
    if (next == path.end()) return WorldTransform();
    Transform toWorld = next->toWorld;
    if (next != path.begin()) {
        const Footprint& last = *std::prev(next);
        const auto progress = static_cast<float>((moment - last.time) / (next->time - last.time));
        toWorld.origin = glm::mix(last.toWorld.origin, toWorld.origin, progress);
    }
    return toWorld;
}
