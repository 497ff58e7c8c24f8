/*
 * Plays particle effects on pooled nodes. Play takes a node from the pool and sets its sorting,
 * OnEnable restarts the effect from the beginning, and Update hands the node back once no particle
 * lives.
 */
#include "battle/field/pooling_particle.h"

#include "battle/field/object_pool.h"
#include "engine/animation/particle_effect.h"

PoolingParticle::PoolingParticle(std::string_view effectName) : effect(Create<ParticleEffect>(effectName)) {}

PoolingParticle* PoolingParticle::Play(std::string_view effectName, Vec2 position, Sorting drawnAt) {
    if (effectName.empty()) return nullptr;
    auto& particle = ObjectPool::Instance().GetGameObject<PoolingParticle>(effectName, position);
    particle.sorting = drawnAt;
    return &particle;
}

void PoolingParticle::Stop() {
    effect.Stop();
}

void PoolingParticle::OnEnable() {
    effect.Restart();
}

void PoolingParticle::Update() {
    // With AUTO_DESTROY off, a finished effect stays out of the pool until other code releases it.
    if (AUTO_DESTROY && !effect.IsAlive()) ObjectPool::Instance().ReleaseGameObject(*this);
}
