/*
 * Keeps the playfield stocked and the saved counts in step with it. OnStart puts the saved objects
 * back; after that, Update adds the balls earned by waiting, answers the finger and paces the
 * reward boxes. PopCounted drops objects and adds them to the save, and minusAlreadyPopObjCount
 * takes them off again; a conversion books its new balls itself, while reward coins and boxes
 * bypass PopCounted. The sum of the counts limits AccrueBalls and PopBall, and the switches read
 * in OnSystemDisableDataUpdate decide on critical balls and on the pacing of boxes.
 */
#include "battle/field/pop_manager.h"

#include "app/events/notification_manager.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "battle/clock/stage_state_manager.h"
#include "battle/field/ball.h"
#include "battle/field/field_layout.h"
#include "battle/field/field_objects.h"
#include "battle/field/object_pool.h"
#include "battle/field/pickups.h"
#include "battle/field/pooling_particle.h"
#include "battle/field/wiggler.h"
#include "battle/stage/battle_mode.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/system_disable_master.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "foundation/master/const_master.h"

namespace {

using enum POP_OBJ_DROP_TYPE;

/// With this few normal balls left, the player is told how to get more.
constexpr int fewBalls = 4;

bool StageAllows(StageStateManager::TYPE type) {
    return StageStateManager::Instance().IsEnable(type);
}

} // namespace

void PopManager::OnCreate() {
    PrepareField(GetNode());
    tapShake = Camera::Instance().GetNode().Attach<utility::Wiggler>();
    // The leading :: names the event type. Without it the name would find the member function,
    // which hides the type inside this class.
    NotificationManager::Regist<::OnSystemDisableDataUpdate>(*this,
                                                             [this](const auto&) { OnSystemDisableDataUpdate(); });
}

void PopManager::OnStart() {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    isOrdinaryBattle = BattleHost::Instance().CurrentMode().IsDungeon();
    boxes.videoPopIntervalSec = static_cast<float>(constants.GetInt("VIDEO_BOX_POP_INTERVAL_SEC", 0));
    // Ten balls per second make an interval of 0.1 s. A value of zero keeps the default:
    // FollowFinger subtracts the interval in a loop, which would never end with an interval of
    // zero.
    if (const int perSecond = constants.GetInt("TAP_HOLD_POP_BALL_PER_SECOND", 0); perSecond > 0) {
        tapHoldPopInterval = 1.f / static_cast<float>(perSecond);
    }
    RebuildField();
}

void PopManager::Update() {
    // The first update after a resume drops what the absence has earned at the restore point. The
    // exchange clears the flag, so later frames use the normal drop again.
    if (std::exchange(isResumed, false)) {
        AccrueBalls(field::restorePopPos, BALL_RESTORE);
    } else {
        AccrueBalls(field::defaultPopPos, BALL_NORMAL);
    }
    if (StageAllows(StageStateManager::TYPE::STAGE_OBJ_TAP)) FollowFinger();
    if (isCanPopVideoBox && isOrdinaryBattle) PaceBoxes();
}

void PopManager::OnSystemDisableDataUpdate() {
    const SystemDisableList& switchedOff = StageManager::Instance().systemDisableMasterList;
    isCanPopBallCritical = !IsSwitchedOff(switchedOff, "pop", "ball_critical");
    isCanPopVideoBox = !IsSwitchedOff(switchedOff, "pop", "video_box");
}

void PopManager::RebuildField() {
    for (const std::string_view tag : FieldSave::GetAllPopObjTag()) {
        // These objects are in the saved counts already, so they are dropped directly. PopCounted
        // would count them a second time.
        for (int left = save.GetAlreadyPopCount(tag); left > 0; --left)
            DropFieldObject(tag, field::restorePopPos, BALL_RESTORE);
    }
    AccrueBalls(field::restorePopPos, BALL_RESTORE);
    // The starting balls come only while the flag is unset. They go through PopCounted, so the
    // next start finds them in the save and puts them back like the rest.
    if (save.GetPopInitFlag()) return;
    PopCounted(Ball::normalTag, INIT_NORMAL_BALL_POP_COUNT, field::restorePopPos, BALL_RESTORE);
    PopCounted(Ball::criticalTag, INIT_CRITICAL_BALL_POP_COUNT, field::restorePopPos, BALL_RESTORE);
    save.SetPopInitFlag(true);
}

// Turns the time since the saved date into balls, as far as there is room. With an interval of 10
// s, nothing happens before 10 s have passed; after a gap of 35 s, three balls drop.
void PopManager::AccrueBalls(Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    const double passedSec = save.GetPassedSecFromLastPopDate();
    const float intervalSec = StatusManager::Instance().GetStatus().ballPopIntervalSec;
    // Without an interval only the date moves, which is not worth a write in every frame.
    if (passedSec < (intervalSec > 0 ? intervalSec : 1)) return;
    if (StageAllows(StageStateManager::TYPE::STAGE_OBJ_POP)) {
        PopRandomBalls(AccruedBallCount(passedSec, intervalSec, MAX_POP_COUNT - GetAlreadyPopObjCountSum()), point,
                       dropType);
    }
    // The date moves on even when the stage allows no balls, so the time spent there does not come
    // back later as a burst.
    save.UpdateLastPopDate();
}

void PopManager::FollowFinger() {
    const Input& input = Input::Instance();
    if (!input.IsHeld() || input.IsPointerOverUi()) return;
    // A press gives its ball at once and restarts the hold timer, so the next one comes a full
    // interval later.
    if (input.WasPressed()) {
        tapHoldTime = 0;
        PopBall();
        return;
    }
    // A long frame makes up for the intervals it spans: with 0.2 s and a frame of 0.5 s, two balls
    // come and 0.1 s stays for the next frame.
    for (tapHoldTime += Time::Delta(); tapHoldTime >= tapHoldPopInterval; tapHoldTime -= tapHoldPopInterval) PopBall();
}

void PopManager::PopBall() {
    const Vec2 finger = Input::Instance().WorldPosition();
    if (!field::popArea.Contains(finger)) return;
    PoolingParticle::Play("tap", finger);
    tapShake->Initialize(0.1s, 3, {0.02f, 0.02f});
    // PopNormalBall and PopCriticalBall may have filled the field beyond the limit, which makes
    // this negative. PopRandomBalls then drops nothing, though the tap effect and the shake have
    // already played.
    const int count =
        std::min(StatusManager::Instance().GetStatus().tapBallPopNum, MAX_POP_COUNT - GetAlreadyPopObjCountSum());
    PopRandomBalls(count, {finger.x, field::defaultPopPos.y}, TAP);
}

void PopManager::PopRandomBalls(int count, Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    const Status& status = StatusManager::Instance().GetStatus();
    // A critical weight of 0 turns every draw into a normal ball, so switching critical balls off
    // changes their kind and not their number.
    const PopWeightData weights{status.ballNormalPopWeight, isCanPopBallCritical ? status.ballCriticalPopWeight : 0};
    for (int i = 0; i < count; ++i) {
        PopCounted(weights.DrawIsCritical(Random::Instance()) ? Ball::criticalTag : Ball::normalTag, 1, point,
                   dropType);
    }
}

void PopManager::PopCounted(std::string_view tag, int count, Vec2 point, POP_OBJ_DROP_TYPE dropType) {
    // Besides skipping empty entries from PickupsOf, this keeps a negative count from lowering the
    // saved one.
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) DropFieldObject(tag, point, dropType);
    save.AddAlreadyPopCount(tag, count);
}

void PopManager::PopNormalBall(int count) {
    PopCounted(Ball::normalTag, count, field::defaultPopPos, BALL_NORMAL);
}

void PopManager::PopCriticalBall(int count) {
    PopCounted(Ball::criticalTag, count, field::defaultPopPos, BALL_NORMAL);
}

void PopManager::ChangeBallToCriticalBall(int per) {
    ChangeTagObjToCriticalBall(Ball::normalTag, per);
}

void PopManager::ChangeCoinToCriticalBall(int per) {
    // Takes only coins with the smallest tag, which is also the tag that PopRewardObj gives its
    // coins.
    ChangeTagObjToCriticalBall(coinTags[0], per);
}

void PopManager::ChangeTagObjToCriticalBall(std::string_view tag, int per) {
    ObjectPool& pool = ObjectPool::Instance();
    const std::vector<Node*> objects = World::Instance().FindByTag(tag);
    // ConvertedCount never exceeds the number of objects, which first() below requires. With
    // nothing to convert it is 0.
    const int count = ConvertedCount(static_cast<int>(objects.size()), per);
    for (Node* object : std::span(objects).first(static_cast<std::size_t>(count))) {
        // The new ball takes over the place and rotation of the old object, so it must be made
        // before that object goes back to the pool.
        pool.GetGameObject<Ball>(Ball::criticalTag, object->position, object->rotation);
        PoolingParticle::Play("ball_convert", object->position);
        pool.ReleaseGameObject(*object);
    }
    minusAlreadyPopObjCount(tag, count);
    save.AddAlreadyPopCount(Ball::criticalTag, count);
}

void PopManager::PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, const BigInt& moneyPerCoin) {
    PopRewardObj(type, count, field::enemyDropPopPos, ENEMY, moneyPerCoin);
}

void PopManager::PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, Vec2 popPos, const BigInt& moneyPerCoin) {
    PopRewardObj(type, count, popPos, REPLACE, moneyPerCoin);
}

void PopManager::PopRewardObj(REWARD_POP_OBJ_TYPE type, int count, Vec2 popPos, POP_OBJ_DROP_TYPE dropType,
                              const BigInt& moneyPerCoin) {
    if (type == REWARD_POP_OBJ_TYPE::COIN) {
        // Coins are dropped without PopCounted, so they take up no room under the limit. Each gets
        // its value right after the drop, as the tag does not tell it.
        for (int i = 0; i < count; ++i)
            DropFieldObject(coinTags[0], popPos, dropType).Get<Coin>()->SetValue(moneyPerCoin);
        return;
    }
    const POP_OBJ_TYPE kind = type == REWARD_POP_OBJ_TYPE::RELIC ? POP_OBJ_TYPE::RELIC : POP_OBJ_TYPE::CRYSTAL;
    // Relics are split by size: 25 of them become two medium pickups and five small ones, and the
    // saved counts grow by pickups, not by relics.
    for (const PickupCount& pickup : PickupsOf(kind, count)) PopCounted(pickup.tag, pickup.count, popPos, dropType);
}

void PopManager::PopRewardObjMaterial(int materialId, int count) {
    PopRewardObjMaterial(materialId, count, field::enemyDropPopPos, ENEMY);
}

void PopManager::PopRewardObjMaterial(int materialId, int count, Vec2 popPos, POP_OBJ_DROP_TYPE dropType) {
    PopCounted(MaterialTag(materialId), count, popPos, dropType);
}

Routine PopManager::ForceTapALlCoinObj(std::function<void()> callback) {
    return ForceTap(/*coins=*/true, std::move(callback));
}

Routine PopManager::ForceTapAllTapObj(std::function<void()> callback) {
    return ForceTap(/*coins=*/false, std::move(callback));
}

Routine PopManager::ForceTap(bool coins, std::function<void()> callback) {
    // The pool keeps its objects for as long as the scene lasts, so the pointers stay good.
    const std::vector<RewardTapObjBase*> pickups = World::Instance().FindAll<RewardTapObjBase>();
    for (RewardTapObjBase* pickup : pickups) {
        // Only a matching pickup costs a frame. Pickups dropped after the list was made are not in
        // it, and Tap itself ignores one that has been taken in the meantime.
        if ((pickup->type == POP_OBJ_TYPE::COIN) != coins) continue;
        pickup->Tap();
        co_await NextFrame();
    }
    // Also runs when there was nothing to collect, so a caller can rely on it to go on.
    if (callback) callback();
}

void PopManager::minusAlreadyPopObjCount(std::string_view tag, int minusNum) {
    const int left = save.AddAlreadyPopCount(tag, -minusNum);
    // The exchange stands last so that the flag is set only when normal balls really run low.
    // After that the dialog is not checked again for the life of this object.
    if (left <= fewBalls && tag == Ball::normalTag && !std::exchange(isCheckPopObjMinSpDialog, true)) {
        SpecialDialogManager::Instance().CheckAndDispDialog(SpecialDialogManager::TIMING_TYPE::POP_OBJ_MIN);
    }
}

double PopManager::GetRemainSecToBallFull() const {
    const double intervalSec = ConstMasterManager::Instance().GetFloat("BALL_POP_INTERVAL_SEC", 0);
    return intervalSec * (MAX_POP_COUNT - GetAlreadyPopObjCountSum());
}
