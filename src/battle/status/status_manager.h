#pragma once

#include <span>
#include <vector>

#include "battle/enemy/enemy_type.h"
#include "battle/status/status.h"
#include "engine/core/date_time.h"
#include "engine/scene/singleton_component.h"

struct ServantMaster;
struct SkillMaster;

/// The effects in force in this scene and the battle status that they come to. Whatever grants a bonus registers it
/// here under its kind and id, anew in every scene; every change recomputes the status before it returns.
/// Effects are copied in, so register again after a level-up.
class StatusManager final : public SingletonComponent<StatusManager> {
public:
    using FROM_TYPE = StatusEffect::FROM_TYPE;

    /// Both replace what was registered under that kind and id, and pass over effects that are not open.
    void AddEffect(FROM_TYPE fromType, int id, const EffectData& effectData);
    void AddEffectList(FROM_TYPE fromType, int id, std::span<const EffectData> effects);
    void RemoveEffect(FROM_TYPE fromType, int id);
    void RemoveAllEffectFromType(FROM_TYPE fromType);
    /// Counts from the next recomputation on. Call it whenever the deck's list changes.
    void SetServantInDeckIdList(std::vector<int> servantIds) { servantInDeckIdList = std::move(servantIds); }
    /// Also needed after the attack level has changed.
    void UpdateStatus();

    /// Its contents change at each recomputation.
    const Status& GetStatus() const { return computed.realStatus; }
    /// Differs after every recomputation, so whoever caches a derived value can tell that it is stale.
    Seconds LastUpdateTime() const { return lastUpdateTime; }
    const std::vector<StatusEffect>& GetStatusEffectList() const { return statusEffectList; }
    bool IsClearStatusEffectCondition(const StatusEffect& entry) const;
    /// Whether or not their conditions are met.
    int GetEffectArgSumFromFromType(FROM_TYPE fromType, EffectType effectType) const;
    int GetPlayerNomralDamageAddPer() const { return computed.addPerStatus.playerNormalDamage.ToInt(); }
    int GetPlayerCriticalDamageAddPer() const { return computed.addPerStatus.playerCriticalDamage.ToInt(); }

    // Servants. `isRemoveSkillEffect` leaves out what running skills give to particular servants.

    BigInt GetServantDamage(const ServantMaster& servant, float baseAttack, bool isRemoveSkillEffect = false) const;
    int GetServantAddPer(const ServantMaster& servant, bool isRemoveSkillEffect = false) const;
    /// What the servant's hit takes from a metal enemy beyond the usual 1.
    int GetServantMetalAddDamage(const ServantMaster& servant) const;
    float GetServantIntervalSec(const ServantMaster& servant, bool isRemoveSkillEffect = false) const;
    bool IsCanServantMove(const ServantMaster& servant) const;
    bool IsServantShuffle() const { return GetStatus().isServantShuffle; }

    // Skills.

    float GetSkillChargeSec(const SkillMaster& skill) const;
    float GetSkillEffectSec(const SkillMaster& skill, const EffectData& effectData) const;
    BigInt GetExecPerDamage(int per) const { return GetStatus().attackSkillDamage * per / 100; }
    /// The argument of an instant effect, raised by the bonuses of the skill that fires it (0 for none).
    int GetExecArg(const EffectData& effectData, int skillId) const;
    /// Runs an instant effect; any other does nothing.
    void ExecEffect(const EffectData& effectData, int skillId = 0);

    // Rewards, with their bonuses.

    BigInt GetEnemyRewardMoneyPerCoin(const BigInt& baseNum, EnemyType enemyType) const;
    int GetEnemyRewardRelic(int baseRewardRelic, EnemyType enemyType) const;
    BigInt GetVideoBoxMoneyPerCoin(const BigInt& baseNum) const;
    BigInt GetReturnBonusMoneyPerCoin(const BigInt& baseNum) const;
    int GetReturnBonusRelic(int baseNum) const;

private:
    void OnCreate() override { UpdateStatus(); }
    void Update() override;

    std::vector<StatusEffect> statusEffectList;
    std::vector<int> servantInDeckIdList;
    ComputedStatus computed;
    Seconds lastUpdateTime{};
    /// While an effect depends on the weekday, the status is recomputed at midnight.
    bool isAutoUpdate = false;
    DateTime nextAutoUpdateDate;
};
