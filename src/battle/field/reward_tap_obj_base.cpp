/*
 * Runs a pickup from its drop to its payment. OnEnable starts CheckPos, which waits for the
 * landing and then starts CheckAutoTap, and either of them may end in Tap. Tap fixes the amount,
 * releases the pickup and sends a light to the counter, where Arrive pays through the TapEnd of
 * the subclass. The object may be back in use before the light lands, so the payment travels with
 * the callbacks and not in the members.
 */
#include "battle/field/reward_tap_obj_base.h"

#include "app/audio/audio_manager.h"
#include "battle/clock/stage_timer.h"
#include "battle/field/field_layout.h"
#include "battle/field/move_obj_light.h"
#include "battle/field/pooling_particle.h"
#include "battle/field/pop_manager.h"
#include "battle/field/tap_obj_manager.h"
#include "engine/core/random.h"
#include "foundation/device/battery_mode.h"

namespace {

constexpr float coinRestSec = 1.3f;
constexpr float treasureRestSec = 2.5f;
constexpr float tapVolume = 0.7f;
constexpr float arrivalVolume = 0.8f;

} // namespace

RewardTapObjBase::RewardTapObjBase(std::string_view kind, POP_OBJ_TYPE type)
    : TapObjBase(kind, kind, {.layer = std::string(sweepLayer), .bounce = 0.55f, .mass = 0.4f, .spinDrag = 2}),
      type(type),
      size(SizeOfTag(kind)),
      autoTapDuration(type == POP_OBJ_TYPE::COIN ? coinRestSec : treasureRestSec),
      tapSeName(type == POP_OBJ_TYPE::COIN ? "tap_coin" : "tap_gem") {}

void RewardTapObjBase::Tap() {
    // ForceTap and both timers can reach the same pickup, so a call for one that is no longer
    // enabled must not pay again.
    if (!IsEnabled()) return;
    const bool isCoin = type == POP_OBJ_TYPE::COIN;
    // A paid coin still pays its nothing, as a taken coin counts for the quests; other paid pickups do not pay at all.
    const bool pays = isCoin || !isPaid;
    const BigInt amount = TapStart();
    AudioManager::Instance().PlaySe(tapSeName, tapVolume);
    if (!BatteryMode::IsLow()) PoolingParticle::Play("pickup_launch", position);
    // Coins and paid pickups are not in the saved counts, so taking them off would make the counts
    // too low.
    if (!isCoin && !isPaid) PopManager::Instance().minusAlreadyPopObjCount(tag, 1);
    Release();

    const Vec2 counter = TapObjManager::GetTargetPos(type);
    // The callbacks copy amount and pays, because OnEnable resets isPaid when the pool hands this
    // object out again. The second callback pays without the effects of Arrive and leaves coins
    // out.
    MoveObjLight::Take(tag, position)
        .StartMove(
            counter,
            [this, counter, amount, pays](const std::string& effect) { Arrive(counter, effect, amount, pays); },
            [this, isCoin, amount, pays] {
                if (!isCoin && pays) TapEnd(amount);
            });
}

BigInt RewardTapObjBase::TapStart() {
    // The text shows the full worth of the size even for a paid pickup, while the returned amount
    // is zero.
    TapObjManager::Instance().DispPopObjGetNumText(type, position, GetValueFromSize());
    return isPaid ? BigInt() : BigInt(GetValueFromSize());
}

void RewardTapObjBase::Arrive(Vec2 counter, const std::string& effect, const BigInt& amount, bool pays) const {
    if (!BatteryMode::IsLow()) PoolingParticle::Play(effect, counter, field::counterSorting);
    AudioManager::Instance().PlaySe(type == POP_OBJ_TYPE::COIN ? "money" : "decision8", arrivalVolume);
    if (pays) TapEnd(amount);
}

void RewardTapObjBase::OnEnable() {
    // A pooled object may have been a paid one before, so whoever drops a paid pickup must mark it
    // after it has been enabled.
    isPaid = false;
    sorting = field::effectSorting;
    CheckPos();
}

Routine RewardTapObjBase::CheckPos() {
    const float limit = Random::Instance().Range(0.9f, 1.1f);
    // A pickup that has not sunk below the line within about a second, for instance because it is
    // stuck, takes itself. The random limit spreads out those dropped together.
    for (float timer = 0; position.y >= LAYER_CHANGE_Y; timer += Time::Delta()) {
        if (timer > limit) co_return Tap();
        co_await NextFrame();
    }
    sorting = field::landedSorting;
    if (autoTapDuration != 0) CheckAutoTap();
}

Routine RewardTapObjBase::CheckAutoTap() {
    // The random start makes coins rest for 1.1 to 1.5 s and other pickups for 2.3 to 2.7 s. This
    // is counted in stage time, unlike the wait for the landing, so the rest lasts as long as the
    // stage timer stands still.
    double autoTapTimer = Random::Instance().Range(-0.2f, 0.2f);
    do {
        co_await NextFrame();
        autoTapTimer += StageTimer::Instance().GetDeltaTime();
    } while (autoTapTimer < autoTapDuration);
    Tap();
}
