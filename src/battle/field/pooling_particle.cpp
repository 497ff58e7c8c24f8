#include "battle/field/pooling_particle.h"

#include "battle/field/field_layout.h"
#include "battle/field/object_pool.h"
#include "engine/animation/particle_effect.h"

PoolingParticle::PoolingParticle(std::string_view effectName) : effect(Create<ParticleEffect>(effectName)) {}

PoolingParticle* PoolingParticle::Play(std::string_view effectName, Vec2 position) {
    return effectName.empty() ? nullptr : &ObjectPool::Instance().GetGameObject<PoolingParticle>(effectName, position);
}

void PoolingParticle::Stop() {
    effect.Stop();
}

void PoolingParticle::OnEnable() {
    sorting = field::effectSorting;
    effect.Restart();
}

void PoolingParticle::Update() {
    if (AUTO_DESTROY && !effect.IsAlive()) ObjectPool::Instance().ReleaseGameObject(*this);
}
