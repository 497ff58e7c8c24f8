/*
 * Puts a summoned figure beside a target and deals damage there at a fixed interval until it is
 * removed. Call picks the kind by number and sets the position, the constructor builds effect and
 * figure, and OnStart animates them. Update then counts stage time and lets Strike read the
 * current status for each blow. The figure is for show: blows do not wait for its attack
 * animation, and go on if it could not be loaded.
 */
#include "battle/summon/summon.h"

#include <array>

#include "battle/clock/stage_timer.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "engine/animation/figure.h"
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"

namespace {

// Number n stands at index n - 1, so the order is part of the data that calls these.
constexpr std::array kinds{
    Summon::Kind{"Prefab/summon/summon_1", "summon_flame", "hit", Summon::BALL_TYPE::NORMAL, 0.5f, {-2.1f, 0}},
    Summon::Kind{
        "Prefab/summon/summon_2", "summon_storm", "summon_spark", Summon::BALL_TYPE::CRITICAL, 0.5f, {2.05f, 0.1f}},
};

constexpr Seconds entrance = 0.4s;
constexpr Seconds attackPeriod = 0.7s;
constexpr Seconds longestFarewell = 5s;

} // namespace

Summon* Summon::Call(int number, Vec2 target) {
    // Checked before the subtraction below, where 0 would turn into a huge index.
    if (number < 1 || number > std::ssize(kinds)) return nullptr;
    Summon& summon = Spawn<Summon>(kinds[static_cast<std::size_t>(number - 1)]);
    summon.SetTargetObj(target);
    return &summon;
}

Summon::Summon(const Kind& kind) : _hitEffect(kind.hitEffect), _ballType(kind.ballType), _delay(kind.delay) {
    sorting = Sorting{layers::stage_character_mid};
    _effect = Create<ParticleEffect>(kind.effect);
    if ((body = Figure::Load(kind.figure))) {
        Add(body).position = kind.perch;
        // Turned round when it hovers to the right of the target.
        body->SetFlipX(kind.perch.x > 0);
        // Starts at nothing, for OnStart to grow it to full size.
        body->scale = {0, 0};
    }
    AppearStage();
}

void Summon::AppearStage() {
    isCanShot = true;
    // Starts below the interval by the delay: with an interval of 0.1 and a delay of 0.5 the timer
    // begins at -0.4 and reaches 0.1 after half a second.
    timer = _damageInterval - _delay;
}

void Summon::OnStart() {
    if (!body) return;
    Tween(body).ScaleTo(1, entrance).Ease(Ease::OutBack);
    Tween(body).Wait(attackPeriod).Call([this] { body->GetAnimator().SetTrigger("attack"); }).Loops();
}

Routine Summon::RemoveFromStage() {
    isCanShot = false;
    _effect->Stop();
    if (body) Tween(body).MoveBy({0, 1}, entrance).Ease(Ease::InBack).With().FadeTo(0, entrance).Ease(Ease::InQuad);
    // Bounds the wait below, in case the effect takes longer to die down.
    After(longestFarewell, [this] { Destroy(); });
    co_await entrance;
    co_await Until([&] { return !_effect->IsAlive(); });
    Destroy();
}

void Summon::Update() {
    if (!isCanShot || StageManager::IsWaitingRevenge(0) || StageManager::Instance().isClearAllStage) return;
    timer += static_cast<float>(StageTimer::Instance().GetDeltaTime());
    if (timer < _damageInterval) return;
    // Reset to 0 without carrying the surplus over, so a long frame brings one blow and not
    // several.
    timer = 0;
    Strike();
}

void Summon::Strike() {
    using enum EnemyManager::DAMAGE_FROM_TYPE;
    const Status& status = StatusManager::Instance().GetStatus();
    const bool isCritical = _ballType == BALL_TYPE::CRITICAL;
    // Copied for each blow, so a bonus that starts or ends meanwhile counts from the next one.
    const BigInt damage = isCritical ? status.summonSkillDamageCritical : status.summonSkillDamageNormal;
    Random& random = Random::Instance();
    const Vec2 point =
        position + Vec2{random.Range(-_hitRange.x, _hitRange.x), random.Range(-_hitRange.y, _hitRange.y)};
    EnemyManager::Instance().OnDamageHit(damage, isCritical ? SUMMON_CRITICAL : SUMMON_NORMAL, _hitEffect, point);
}
