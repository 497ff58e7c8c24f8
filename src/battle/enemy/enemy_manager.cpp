/*
 * Runs the battle's single enemy: its stage data, remaining HP, view and damage tally. A blow
 * enters through `OnDamageHit`, which settles the effect and the amount, then `MinusCurrentHp`
 * shows the number, records the damage, lowers the HP and redraws the bar. At zero HP it pays the
 * rewards, reports the win and starts the death routine, which later reports that the enemy has
 * disappeared. `isEnemyExist` is kept apart from the view, so a body can be in sight while blows
 * no longer count.
 */
#include "battle/enemy/enemy_manager.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/enemy/damage_text.h"
#include "battle/enemy/enemy_rewards.h"
#include "battle/enemy/enemy_view.h"
#include "battle/enemy/hp_gauge.h"
#include "battle/field/pooling_particle.h"
#include "battle/field/pop_manager.h"
#include "battle/field/wiggler.h"
#include "battle/stage/stage_hud.h"
#include "battle/stage/stage_manager.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "engine/scene/camera.h"
#include "foundation/layers.h"
#include "foundation/net/define.h"
#include "quests/log/log_manager.h"

namespace {

using Source = EnemyManager::DAMAGE_FROM_TYPE;
using enum EnemyManager::DAMAGE_FROM_TYPE;

constexpr const char* STAGE_STATE_FLAG_NAME = "ENEMY_ANIMATION";
constexpr Color hurtBlush{1, 0, 0};
constexpr Color chargeBlush{1, 0, 0.5f};
constexpr std::string_view effectEnemyExplosionPrefab = "enemy_death";
constexpr std::string_view bossDeadEffectPrefab = "boss_death";
/// Over the fallen enemy, but behind the next: enemies fall faster than the puff clears.
constexpr Sorting explosionSorting{layers::stage_enemy, EnemyView::fallenOrder + 1};

bool IsBall(Source source) {
    return source == PLAYER_NORMAL || source == PLAYER_CRITICAL;
}

/// Shown large and pink, and shakes the camera.
bool IsHeavy(Source source) {
    return source == PLAYER_CRITICAL || source == SKILL_NORMAL || source == SKILL_PER || source == SUMMON_CRITICAL;
}

/// Servants and summons strike too often for the enemy to flinch each time.
bool MakesFlinch(Source source) {
    return IsBall(source) || source == SKILL_NORMAL || source == SKILL_PER;
}

// A percentage. Skills and summons get 0, which keeps them from rolling for a coin at all.
int CoinChanceOf(Source source) {
    const Status& status = StatusManager::Instance().GetStatus();
    if (IsBall(source)) return status.ballHitCoinDropPer;
    return source == SERVANT ? status.servantDamageHitCoinDropPer : 0;
}

} // namespace

// Blows and camera shakes use both handles without a null test, so this must have run before the
// first of them.
void EnemyManager::OnCreate() {
    wigglerCamera = Camera::Instance().GetNode().Attach<utility::Wiggler>();
    damageTextParentCanvasRectTransform = Spawn<Canvas>(Sorting{layers::stage_ui, -1});
}

const BattleMode& EnemyManager::Mode() {
    return StageManager::Instance().Mode();
}

HpGauge& EnemyManager::Meter() {
    return StageManager::Instance().Hud().Hp();
}

void EnemyManager::CreateNewEnemy(const StageData& stageData, const BigInt& currentHp) {
    currentStageData = stageData;
    // HP starts at 1 or more, because `MinusCurrentHp` ignores blows at 0 and such an enemy could
    // not be killed.
    tempCurrentHp = std::max(currentHp, BigInt(1));
    isEnemyExist = true;
    // A boss already shown by `Foreshadow` keeps its view and only steps into the light; otherwise
    // a new view is spawned and hops in.
    if (enemyObj && enemyObj->IsLooming()) {
        enemyObj->Reveal();
        ShakeCamera(0.4s);
    } else {
        ShowEnemy(stageData);
        enemyObj->Enter();
    }
    UpdateHpBar();
}

void EnemyManager::RestoreEnemy(const StageData& stageData) {
    // Remaining HP carries over. Below 1, as after `ResetCurrentHp`, the enemy starts at full HP.
    CreateNewEnemy(stageData, tempCurrentHp < 1 ? stageData.enemyHp : BigInt(tempCurrentHp));
}

// Makes only the view. Stage data, HP and `isEnemyExist` stay as they were until `CreateNewEnemy`
// is called for the boss.
EnemyView& EnemyManager::Foreshadow(const StageData& stageData) {
    ShowEnemy(stageData);
    enemyObj->Loom();
    return *enemyObj;
}

void EnemyManager::ShowEnemy(const StageData& stageData) {
    // Removes a body that is still standing. A fallen one is no longer held here, since the death
    // routine has taken it over, so its fade is not cut off.
    if (enemyObj) enemyObj->Destroy();
    enemyObj = Spawn<EnemyView>(stageData, Mode().rival.servantId);
}

void EnemyManager::ResetCurrentEnemey() {
    // HP and stage data are left alone, which lets `RestoreEnemy` resume with the same HP.
    if (enemyObj) std::exchange(enemyObj, nullptr)->Destroy();
    isEnemyExist = false;
}

void EnemyManager::OnDamageHit(const BigInt& damage, Source source, std::string_view hitEffect, Vec2 point,
                               int metalDamageAddNum, int damageFromTypeArg) {
    // Without an enemy, a ball goes back to the field as the same kind, and a blow from another
    // source is dropped with no effect or number.
    if (!isEnemyExist) {
        if (source == PLAYER_NORMAL) PopManager::Instance().PopNormalBall(1);
        if (source == PLAYER_CRITICAL) PopManager::Instance().PopCriticalBall(1);
        return;
    }
    if (IsBall(source)) LogManager::AddLog(IsHeavy(source) ? LogManager::CRITICAL_BALL : LogManager::NORMAL_BALL, 1);
    if (MakesFlinch(source)) AudioManager::Instance().PlaySe(IsHeavy(source) ? "hit_critical" : "hit");
    // Tournament effects replace whatever the caller asked for, but only for balls and servants.
    if (Mode().IsTournament() && IsBall(source)) hitEffect = "tournament_ball_hit";
    if (Mode().IsTournament() && source == SERVANT) hitEffect = "tournament_servant_hit";
    PoolingParticle::Play(hitEffect, point);

    // Metal ignores the size of a blow: with `metalDamageAddNum` 2 it loses 3 HP, whether the
    // damage was 5 or 5000. `SKILL_PER` alone keeps its full damage.
    const bool glancesOff = currentStageData->enemyType == EnemyType::metal && source != SKILL_PER;
    MinusCurrentHp(glancesOff ? BigInt(metalDamageAddNum) + 1 : damage, point, source, damageFromTypeArg);

    if (const int chance = CoinChanceOf(source); chance >= 1 && Random::Instance().Range(0, 100) < chance) {
        PopManager::Instance().PopRewardObj(PopManager::REWARD_POP_OBJ_TYPE::COIN, 1,
                                            StageManager::Instance().GetCurrentStageMoneyPerCoin());
    }
}

void EnemyManager::MinusCurrentHp(BigInt amount, Vec2 point, Source source, int arg) {
    // Once the HP is gone a further blow does nothing, not even show a number, so one kill cannot
    // pay twice.
    if (tempCurrentHp <= 0) return;
    using Style = DamageText::Style;
    DamageText::Show(*damageTextParentCanvasRectTransform, amount,
                     IsHeavy(source)     ? Style::Critical
                     : source == SERVANT ? Style::Servant
                                         : Style::Normal,
                     point, damageTextCount++);
    if (IsHeavy(source)) wigglerCamera->Initialize(0.2s, 6, Vec2(0.2f));

    const BigInt overkill = amount - tempCurrentHp;
    // Must run before the HP changes, since the cap needs the old value. A blow of 50 on 30 HP is
    // recorded as 30, but in a tournament as the full 50.
    RecordDamage(Mode().IsTournament() ? amount : std::min(amount, tempCurrentHp), source, arg);
    // `-overkill` is the HP left. A blow of 50 on 30 HP gives -20, clamped to 0; a blow of 10
    // leaves 20.
    tempCurrentHp = std::clamp(-overkill, BigInt(), currentStageData->enemyHp);
    // Has to come before the kill test below: it refills the HP, so a tournament's rival never
    // reaches the rewards or the death.
    if (tempCurrentHp.IsZero() && Mode().IsTournament()) AddChargeStocks(overkill);
    UpdateHpBar();

    if (tempCurrentHp.IsZero()) {
        // Cleared before the rewards and the stage call, so a blow arriving during them finds no
        // enemy.
        isEnemyExist = false;
        ExecEnemyRewardGet(*currentStageData);
        StageManager::Instance().OnWonEnemy();
        // Not awaited: the blow returns to its caller while a boss's death is still playing.
        EnemyDeadAnimation();
    } else if (MakesFlinch(source) && enemyObj) {
        enemyObj->Flinch(Mode().IsTournament() ? chargeBlush : hurtBlush);
    }
}

void EnemyManager::RecordDamage(const BigInt& amount, Source source, int arg) {
    const bool isRecordDamage = Mode().IsHardQuest() || Mode().IsBounty() || Mode().IsTournament();
    if (!isRecordDamage) return;
    // One entry is kept for each pair of source and argument, so two servants with different ids
    // are summed apart.
    const auto record = std::ranges::find_if(enemyDamageRecordList, [&](const EnemyDamageRecord& entry) {
        return entry.damageFromType == static_cast<int>(source) && entry.damageFromTypeArg == arg;
    });
    if (record != enemyDamageRecordList.end()) {
        record->damageSum += amount;
    } else {
        enemyDamageRecordList.push_back({static_cast<int>(source), arg, amount});
    }
}

const std::vector<EnemyDamageRecord>& EnemyManager::GetEnemyDamageRecord() {
    // Sorts the member itself, and the caller gets a reference to that live list: later blows can
    // change it and break the order until the next call. Equal sums keep their previous order.
    std::ranges::stable_sort(enemyDamageRecordList, std::greater(), &EnemyDamageRecord::damageSum);
    return enemyDamageRecordList;
}

void EnemyManager::AddChargeStocks(const BigInt& overkill) {
    const BigInt& maximum = currentStageData->enemyHp;
    // The 1 is the charge this blow completed; the division adds the whole charges beyond it. With
    // a maximum of 100 and 30 HP left, a blow of 250 has an overkill of 220, so it adds 3 stocks.
    Meter().AddStocks(overkill / maximum + 1);
    AudioManager::Instance().PlaySe("tournament_stock");
    // The remainder counts against the next charge: an overkill of 220 leaves 80 of 100. The
    // result is at least 1, and an exact multiple leaves the full maximum.
    tempCurrentHp = maximum - overkill % maximum;
}

void EnemyManager::UpdateHpBar() {
    const BigInt& maximum = currentStageData->enemyHp;
    // A tournament shows what has been filled, not what is left: 80 HP of 100 appears as 20.
    Meter().Show(Mode().IsTournament() ? maximum - tempCurrentHp : tempCurrentHp, maximum);
}

Routine EnemyManager::EnemyDeadAnimation() {
    // A bounty on a servant plays neither sound here.
    if (Mode().IsHardQuest()) {
        AudioManager::Instance().PlaySe("sword-clash1");
    } else if (!Mode().IsBounty() || Mode().rival.servantId == 0) {
        AudioManager::Instance().PlaySe("dead");
    }

    // The body finishes dying by itself, and the next enemy need not wait for it.
    const Handle<EnemyView> body = std::exchange(enemyObj, nullptr);
    const bool isBoss = currentStageData->enemyType == EnemyType::boss;
    if (isBoss && !StageManager::Instance().isBossAnimationSkip) {
        co_await PlayBossDeath(body);
    } else {
        PoolingParticle::Play(effectEnemyExplosionPrefab, skillHitPos, explosionSorting);
        if (body) body->Vanish(isBoss ? "die_short" : "die");
    }
    // Reached at once for ordinary enemies and skipped boss scenes, but only after `PlayBossDeath`
    // has ended otherwise.
    StageManager::Instance().OnEnemyDisappeared();
}

Routine EnemyManager::PlayBossDeath(Handle<EnemyView> body) {
    // Held until the death effect is over. The release below must use the same name to match this
    // hold.
    StagePause::Hold(STAGE_STATE_FLAG_NAME, StagePause::animation);
    ShakeCamera(1.8s);
    const Handle effect = PoolingParticle::Play(bossDeadEffectPrefab, skillHitPos);
    if (body) body->Collapse();

    co_await 2.75s;
    AudioManager::Instance().PlaySe("burst");
    ShakeCamera(0.6s);
    co_await 0.25s;
    // Tested again, because the body may have been destroyed during the three seconds of waiting.
    if (body) body->Vanish("die_short");
    co_await Until([&] { return !effect->IsActive(); });
    StagePause::Release(STAGE_STATE_FLAG_NAME);
}

void EnemyManager::ForceKillEnemey() {
    // Goes past `OnDamageHit`, and so past the metal rule. The amount equals the HP left, so the
    // overkill is 0; in a tournament that completes one charge instead of killing.
    if (isEnemyExist) MinusCurrentHp(tempCurrentHp, skillHitPos, SKILL_NORMAL, 0);
}

BigInt EnemyManager::GetEnemyPerHp(int per) const {
    // A share of the maximum HP, not of what is left. Multiplying first keeps precision in whole
    // numbers: 3 percent of 250 is 750 / 100, or 7.
    return isEnemyExist ? currentStageData->enemyHp * per / 100 : BigInt();
}

std::optional<EnemyType> EnemyManager::GetCurrentEnemyType() const {
    // Still answers after the kill, since the stage data stays until the next enemy replaces it.
    return currentStageData ? std::optional(currentStageData->enemyType) : std::nullopt;
}

void EnemyManager::ShakeCamera(Seconds duration) {
    wigglerCamera->Initialize(duration, 50, Vec2(0.12f));
}

void EnemyManager::DebugKill() {
    if (Define::DEBUG_MODE()) ForceKillEnemey();
}

void EnemyManager::DebugSetHpMax() {
    if (Define::DEBUG_MODE() && currentStageData) tempCurrentHp = currentStageData->enemyHp;
}
