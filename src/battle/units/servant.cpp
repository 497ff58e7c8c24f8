/*
 * Runs one servant on the stage: it registers the servant's effects, counts stage time up to its
 * attack interval, and sends off a shot that does its damage on landing. A servant forbidden to
 * move has its effects withdrawn and its figure frozen and dimmed until a later check allows it
 * again. StatusManager is both fed and read here, so registering effects can alter the interval
 * and the permission to move of any servant. A servant for display skips all of this and just
 * shows the figure.
 */
#include "battle/units/servant.h"

#include "battle/clock/stage_timer.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/move_obj_light.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_save.h"
#include "battle/stage/stage_servant_voice_manager.h"
#include "battle/status/status_manager.h"
#include "collection/servant/user_servant_data.h"
#include "engine/animation/figure.h"
#include "engine/core/random.h"
#include "engine/render/sprite_node.h"
#include "engine/tween/tween.h"
#include "engine/ui/theme.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "quests/log/log_manager.h"

namespace {

/// When the rigs' attack lets go of its shot.
constexpr Seconds shotDelay = 0.25s;
constexpr Seconds intervalRefresh = 1s;
constexpr float headStartPerFrame = 0.5f;
constexpr float forcedAttackSpread = 0.1f;
/// A servant that attacks at least this often moves faster.
constexpr float quickInterval = 1;
constexpr float quickAnimationSpeed = 1.2f;

constexpr Vec2 markPosition{0, 0.45f};
constexpr float markWidth = 0.5f;
constexpr float markThrob = 1.12f;

std::string_view ShotOf(int rarity) {
    return rarity >= 4 ? "shot_3" : rarity == 3 ? "shot_2" : "shot_1";
}

// Runs when the shot arrives, so damage and enemy kind are those of that moment and not of the
// launch.
void Land(const UserServantData& servant, Vec2 point, std::string_view hitEffect) {
    const ServantMaster& row = *servant.masterData;
    const StatusManager& status = StatusManager::Instance();
    EnemyManager& enemy = EnemyManager::Instance();
    // The extra is looked up for a metal enemy only; others get 0.
    const int metalExtra = enemy.GetCurrentEnemyType() == EnemyType::metal ? status.GetServantMetalAddDamage(row) : 0;
    enemy.OnDamageHit(status.GetServantDamage(row, servant.attack), EnemyManager::SERVANT, hitEffect, point, metalExtra,
                      row.servant_id);
}

} // namespace

Servant::Servant(UserServantData record) {
    SetData(std::move(record));
}

Servant& Servant::ForDisplay(UserServantData record) {
    Servant& figure = Make<Servant>(std::move(record));
    figure.SetViewMode();
    figure.BodySetUp(false);
    return figure;
}

// Without a model `body` stays null, which is why its users test it first; such a servant still
// attacks.
void Servant::BodySetUp(bool flip) {
    auto model = AssetBundleCache::Instance().LoadSdCharacterPrefab(GetMasterData().prefab);
    if (!model) return;
    body = Create<Figure>(std::move(model));
    body->SetFlipX(flip);
}

void Servant::SetData(UserServantData record) {
    // A new shared record replaces the old one, so shots in flight keep the record they were fired
    // with. Effects are not registered again here.
    userServantData = std::make_shared<const UserServantData>(std::move(record));
}

const ServantMaster& Servant::GetMasterData() const {
    return *userServantData->masterData;
}

void Servant::PlayAnimation() {
    if (body) body->GetAnimator().SetTrigger("attack");
}

void Servant::SetSmileAnimator(bool on) {
    if (body) body->SetSkin(on ? "face_2" : "face_1");
}

// The servant's own effects go in first, since they may change its interval or its right to move.
// If it turns out to be forbidden, SetCantMoveState takes them out again.
void Servant::InitEffect() {
    if (isViewMode) return;
    RegisterEffects(true);
    UpdateTempInterval();
    if (!StatusManager::Instance().IsCanServantMove(GetMasterData())) SetCantMoveState(true);
}

void Servant::SetIndex(int frameNo) {
    // Staggers the attacks along the row: index 3 starts 1.5 seconds ahead of index 0.
    timer += static_cast<float>(frameNo) * headStartPerFrame;
}

void Servant::SetTargetObj(Vec2 target) {
    const Vec2 here = WorldPosition();
    // Spreads the points of impact by where the servants stand. For a target at (0, 3) and a
    // servant at (1.5, 0) the point is (0.5, 1): a third of its x is added, and the vertical
    // distance shrinks to two thirds.
    targetPos = {target.x + here.x / 3, target.y + (here.y - target.y) / 1.5f};
}

// Sets the timer up to 0.1 second short of the interval, so that servants forced together do not
// fire in the same instant. The attack itself still goes through the checks in Update.
void Servant::ExecForceAttack() {
    timer = tempInterval + Random::Instance().Range(-forcedAttackSpread, 0.0f);
}

void Servant::RemoveFromStage() {
    // Registered effects would outlive the node, so they are withdrawn first.
    if (!isViewMode) RegisterEffects(false);
    Destroy();
}

void Servant::Update() {
    if (isViewMode) return;
    const auto delta = static_cast<float>(StageTimer::Instance().GetDeltaTime());
    // A delta of 0 means that the stage's clock stands still.
    if (delta == 0 || StageManager::Instance().isClearAllStage || StageSave::IsWaitingRevenge()) return;

    timer += delta;
    tempIntervalTimer += Seconds(Time::Delta());
    if (timer >= tempInterval) {
        timer = 0;
        UpdateTempInterval();
        // Asked when an attack falls due, so a new prohibition or permission shows at the end of
        // the running interval.
        const bool mayMove = StatusManager::Instance().IsCanServantMove(GetMasterData());
        // The two flags are opposites, so being equal means that the shown state is out of date.
        // Acting on a change alone avoids registering the effects, and recomputing the status, at
        // each attack.
        if (mayMove == isCantMove) SetCantMoveState(!mayMove);
        if (mayMove) Attack();
    } else if (tempIntervalTimer >= intervalRefresh) {
        UpdateTempInterval();
    }
}

void Servant::UpdateTempInterval() {
    tempIntervalTimer = {};
    const StatusManager& status = StatusManager::Instance();
    // An unchanged stamp means an unchanged status, which saves summing the entries again.
    if (status.LastUpdateTime() == lastIntervalUpdateTime) return;
    lastIntervalUpdateTime = status.LastUpdateTime();
    tempInterval = status.GetServantIntervalSec(GetMasterData());
}

void Servant::Attack() {
    PlayAnimation();
    if (body) body->GetAnimator().speed = GetMasterData().attack_interval <= quickInterval ? quickAnimationSpeed : 1;
    StageServantVoiceManager::Instance().PlayAttackVoice(GetMasterData());
    // The shot follows the animation's release, so `targetPos` is read a quarter of a second after
    // the attack began.
    After(shotDelay, [this] { Shoot(); });
    LogManager::AddLog(LogManager::SERVANT_ATTACK, 1, {.userServantData = userServantData.get()});
}

void Servant::Shoot() {
    const Node* shotStartPos = body ? body->Marker("shotStartPos") : nullptr;
    // The callback holds the shared record and a copy of the point instead of `this`, so the shot
    // can land after the servant has gone. Without a marker on the figure it starts from the
    // servant's own position.
    MoveObjLight::Take(ShotOf(GetMasterData().rarity), shotStartPos ? shotStartPos->WorldPosition() : WorldPosition())
        .StartMove(targetPos, [servant = userServantData, point = targetPos](const std::string& hitEffect) {
            Land(*servant, point, hitEffect);
        });
}

void Servant::SetCantMoveState(bool on) {
    isCantMove = on;
    // A servant that may not move grants nothing either. This recomputes the status at once.
    RegisterEffects(!on);
    if (on) {
        ShowCantMoveServantMark();
    } else {
        RemoveCantMoveServantMark();
    }
    if (!body) return;
    // Speed 0 freezes the figure in its present pose; the next attack sets the speed anew.
    body->GetAnimator().speed = on ? 0 : 1;
    body->color = on ? theme.dimmed : theme.white;
}

void Servant::ShowCantMoveServantMark() {
    if (cantMoveMark) return;
    SpriteNode& mark = Create<SpriteNode>("Sprite/stage_ui/cant_move");
    mark.name = "cant_move";
    mark.position = markPosition;
    // Scales the sprite to a width of 0.5 whatever its size: 2 units wide gives a scale of 0.25.
    mark.scale = Vec2(markWidth / mark.Size().x);
    Tween(mark).ScaleTo(mark.scale.x * markThrob, 0.6s).Ease(Ease::InOutSine).Yoyo();
    cantMoveMark = mark;
}

void Servant::RemoveCantMoveServantMark() {
    // The handle is emptied before the node goes, so a later call finds nothing and the mark can
    // be shown again.
    if (const Handle<Node> mark = std::exchange(cantMoveMark, nullptr)) mark->Destroy();
}

// Registering replaces the earlier entries under this servant's id, so repeated calls do not pile
// up, and the empty span withdraws them.
void Servant::RegisterEffects(bool inForce) const {
    const std::span<const EffectData> effects = userServantData->effectDataList;
    StatusManager::Instance().AddEffectList(StatusEffect::FROM_TYPE::SERVANT, GetMasterData().servant_id,
                                            inForce ? effects : effects.first(0));
}
