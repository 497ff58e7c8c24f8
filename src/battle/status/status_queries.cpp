// The status as one servant, one skill or one reward sees it.

#include <algorithm>

#include "battle/skill/skill_master.h"
#include "battle/status/percent.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_master.h"
#include "foundation/numbers/big_integer_helper.h"

namespace {

using ServantEffect = Status::ServantEffect;
using SkillEffect = Status::SkillEffect;

// A filter of 0 means that none is set.
bool Passes(int filter, int value) {
    return filter == 0 || filter == value;
}

// The filters that are set must all match. Both rarity bounds include their own value:
// rarity_above 3 lets through 3 and 4.
bool PassesFilters(const ServantEffect& entry, const ServantMaster& servant) {
    return Passes(entry.servantId, servant.servant_id) && Passes(entry.attribute, servant.attribute) &&
           Passes(entry.battle_type, servant.battle_type) && (entry.tag == 0 || servant.HasTag(entry.tag)) &&
           Passes(entry.rarity, servant.rarity) && (entry.rarity_above == 0 || servant.rarity >= entry.rarity_above) &&
           (entry.rarity_under == 0 || servant.rarity <= entry.rarity_under);
}

// One shared trait is enough, unlike in PassesFilters, and 0 is no wildcard in the first two
// comparisons: an unset attribute matches only a servant whose own attribute is 0.
bool SharesTrait(const ServantEffect& entry, const ServantMaster& servant) {
    return entry.attribute == servant.attribute || entry.battle_type == servant.battle_type ||
           servant.HasTag(entry.tag);
}

// An onlyMove entry forbids whoever fails its filters, so with several of them a servant has to
// pass each one.
bool Forbids(const ServantEffect& entry, const ServantMaster& servant) {
    if (entry.onlyMove) return !PassesFilters(entry, servant);
    // An entry without filters would pass any servant, so a prohibition counts only when it names
    // a trait.
    const bool hasFilter = entry.attribute != 0 || entry.battle_type != 0 || entry.tag != 0;
    return entry.cantMove && hasFilter && PassesFilters(entry, servant);
}

int SumFor(const Status& status, const ServantMaster& servant, int ServantEffect::*bonus, bool withoutSkills) {
    double sum = 0;
    for (const ServantEffect& entry : status.servantEffectList) {
        // Leaves out what skills gave as entries; what they added to the shared percentages stays
        // in.
        if (withoutSkills && entry.fromType == StatusEffect::FROM_TYPE::SKILL) continue;
        if (PassesFilters(entry, servant)) sum += entry.*bonus;
    }
    return SaturateToInt(sum);
}

// Serves the float seconds as well as the int percentages. Several bonuses for one skill add up,
// and a skill without entries gets 0.
template <class Number>
Number SumFor(const Status& status, int skillId, Number SkillEffect::*bonus) {
    Number sum = 0;
    for (const SkillEffect& entry : status.skillEffectList) {
        if (entry.skillId == skillId) sum += entry.*bonus;
    }
    return sum;
}

/// However much a servant is slowed, it keeps a hundredth of its speed.
float IntervalFactor(int speedAddPer) {
    // 100 percent more speed gives 100 / 200, half the interval; -150 is held at 1 and gives a
    // hundredfold interval. The floor also rules out division by zero.
    return 100 / std::max(1.0f, 100 + static_cast<float>(speedAddPer));
}

int CoinBonusOfKind(const Status& status, EnemyType enemyType) {
    switch (enemyType) {
    case EnemyType::normal: return status.enemyNormalCoinDropAddPer;
    case EnemyType::gold: return status.enemyGoldCoinDropAddPer;
    case EnemyType::boss: return status.bossCoinDropAddPer;
    // Kinds without a coin bonus of their own still get the one for all enemies, which the caller
    // adds.
    default: return 0;
    }
}

} // namespace

// The three percentages compound. A status damage of 1000 and a base attack of 1.5 give 1500; 100
// percent shared makes 3000, 20 percent for all damage 3600, and 50 percent of the servant's own
// 5400.
BigInt StatusManager::GetServantDamage(const ServantMaster& servant, float baseAttack, bool isRemoveSkillEffect) const {
    BigInt damage = BigIntegerHelper::MultipleFloat(GetStatus().servantDamage, baseAttack);
    damage = AddPercent(damage, computed.addPerStatus.servantDamage);
    damage = AddPercent(damage, computed.allDamageAddPer);
    return AddPercent(damage, SumFor(GetStatus(), servant, &ServantEffect::damageAddPer, isRemoveSkillEffect));
}

// Adds the two percentages instead of compounding them and leaves out the bonus for all damage:
// 100 shared and 50 own give 150, though GetServantDamage multiplies by 2 * 1.5. Do not derive a
// damage from it.
int StatusManager::GetServantAddPer(const ServantMaster& servant, bool isRemoveSkillEffect) const {
    const int own = SumFor(GetStatus(), servant, &ServantEffect::damageAddPer, isRemoveSkillEffect);
    return (computed.addPerStatus.servantDamage + own).ToInt();
}

int StatusManager::GetServantMetalAddDamage(const ServantMaster& servant) const {
    return SumFor(GetStatus(), servant, &ServantEffect::metalDamageAddNum, false);
}

float StatusManager::GetServantIntervalSec(const ServantMaster& servant, bool isRemoveSkillEffect) const {
    const int own = SumFor(GetStatus(), servant, &ServantEffect::speedAddPer, isRemoveSkillEffect);
    // Two separate factors: an interval of 2 seconds with 100 percent shared and 100 percent own
    // speed falls to 0.5, a quarter and not a third.
    return servant.attack_interval * IntervalFactor(GetStatus().allServantSpeedAddPer) * IntervalFactor(own);
}

bool StatusManager::IsCanServantMove(const ServantMaster& servant) const {
    const std::vector<ServantEffect>& entries = GetStatus().servantEffectList;
    // Once any effect names who may move, the prohibitions no longer count.
    if (std::ranges::any_of(entries, &ServantEffect::enableMove)) {
        return std::ranges::any_of(
            entries, [&](const ServantEffect& entry) { return entry.enableMove && SharesTrait(entry, servant); });
    }
    // One entry that forbids is enough, and with no entries at all the servant may move.
    return std::ranges::none_of(entries, [&](const ServantEffect& entry) { return Forbids(entry, servant); });
}

float StatusManager::GetSkillChargeSec(const SkillMaster& skill) const {
    // Bonuses greater than the charge time give 0, not a negative wait: 10 seconds less 12 is 0.
    return std::max(0.0f, skill.charge_sec - SumFor(GetStatus(), skill.skill_id, &SkillEffect::chargeTimeMinusSec));
}

float StatusManager::GetSkillEffectSec(const SkillMaster& skill, const EffectData& effectData) const {
    return effectData.effect_sec + SumFor(GetStatus(), skill.skill_id, &SkillEffect::effectTimeAddSec);
}

// The bonus is a percentage of the effect's own argument: 200 with bonuses of 20 and 30 becomes
// 300.
int StatusManager::GetExecArg(const EffectData& effectData, int skillId) const {
    if (skillId == 0) return effectData.WholeArg();
    return AddPercent(effectData.WholeArg(), SumFor(GetStatus(), skillId, &SkillEffect::effectArgAddNum));
}

BigInt StatusManager::GetEnemyRewardMoneyPerCoin(const BigInt& baseNum, EnemyType enemyType) const {
    // The two bonuses add up before they are applied, so 100 for all enemies and 50 for the kind
    // pay 2.5 times the base. BigInt keeps their sum from overflowing.
    return AddPercent(baseNum, BigInt(GetStatus().allEnemyCoinDropAddPer) + CoinBonusOfKind(GetStatus(), enemyType));
}

int StatusManager::GetEnemyRewardRelic(int baseRewardRelic, EnemyType enemyType) const {
    // For other kinds the percentage is 0.
    return AddPercent(baseRewardRelic, enemyType == EnemyType::metal ? GetStatus().enemyMetalRelicDropAddPer : 0);
}

BigInt StatusManager::GetVideoBoxMoneyPerCoin(const BigInt& baseNum) const {
    return AddPercent(baseNum, GetStatus().videoBoxCoinAddPer);
}

BigInt StatusManager::GetReturnBonusMoneyPerCoin(const BigInt& baseNum) const {
    return AddPercent(baseNum, GetStatus().returnBonusCoinAddPer);
}

int StatusManager::GetReturnBonusRelic(int baseNum) const {
    return AddPercent(baseNum, GetStatus().returnBonusCoinAddPer);
}
