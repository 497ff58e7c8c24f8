/*
 * Sends a touched ball at the enemy and deals its damage on landing. Tap lets the ball itself go
 * at once and starts a separate MoveObjLight with the same tag from the same spot. The landing
 * calls Hit, which reads the damage from the status of that moment and only then lowers the ball
 * count, so a ball in flight still counts.
 */
#include "battle/field/ball.h"

#include "app/audio/audio_manager.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/field_layout.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/pooling_particle.h"
#include "battle/field/pop_manager.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"

namespace {

/// A ball from the side of the field hits the enemy's side.
constexpr float goalSpreadDivisor = 5;

// Folds every kind into one of two constants, so that the flight and the count know no other ball
// tags.
std::string_view TagOf(std::string_view kind) {
    return kind == Ball::criticalTag ? Ball::criticalTag : Ball::normalTag;
}

} // namespace

Ball::Ball(std::string_view kind)
    : TapObjBase(TagOf(kind), TagOf(kind),
                 {.layer = std::string(sweepLayer), .bounce = 0.3f, .friction = 0.03f, .spinDrag = 0.2f}) {
    sorting = field::pileSorting;
}

void Ball::Tap() {
    // Keeps a ball that is no longer enabled from being launched a second time.
    if (!IsEnabled()) return;
    AudioManager::Instance().PlaySe(IsCritical() ? "tap_special" : "tap");
    PoolingParticle::Play("ball_launch", position);
    Release();
    // A ball touched at x = 2 aims at x = 0.4, at a height between 1.2 and 1.3.
    const Vec2 goal = field::ballTargetPos + Vec2(position.x / goalSpreadDivisor, Random::Instance().Range(-0.1f, 0.f));
    MoveObjLight::Take(tag, position).StartMove(goal, [this, goal](const std::string& hitEffect) {
        Hit(goal, hitEffect);
    });
}

// The ball may be on the field again by now; only its kind, which never changes, counts here.
void Ball::Hit(Vec2 goal, const std::string& hitEffect) const {
    const Status& status = StatusManager::Instance().GetStatus();
    EnemyManager::Instance().OnDamageHit(IsCritical() ? status.playerCriticalDamage : status.playerNormalDamage,
                                         IsCritical() ? EnemyManager::PLAYER_CRITICAL : EnemyManager::PLAYER_NORMAL,
                                         hitEffect, goal);
    PopManager::Instance().minusAlreadyPopObjCount(tag, 1);
}
