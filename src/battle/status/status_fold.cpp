/*
 * Turns a list of effects into the battle status in three passes: starting values, one handler per
 * known effect type, then the figures that need finished totals. Handlers write values that are
 * ready for use straight into `realStatus`, while percentages and factors gather in `addPerStatus`
 * until the last effect is in. The table `folds` finds a handler by position, which ties its order
 * to the enum. Bonuses meant for particular servants or skills become list entries, to be matched
 * when a servant or skill is looked up.
 */
#include "battle/status/status_fold.h"

#include <algorithm>

#include "battle/status/percent.h"
#include "foundation/master/const_master.h"
#include "foundation/numbers/big_integer_helper.h"

namespace {

using ServantEffect = Status::ServantEffect;
using SkillEffect = Status::SkillEffect;

// Handed over with the limit's key as the default for both HP reductions.
constexpr int defaultHpMinusMax = 70;
constexpr int baseSkillChoices = 2;

/// One effect on its way into the status.
struct Step {
    ComputedStatus& status;
    const StatusBasis& basis;
    const StatusEffect& source;
    // This member and the two after it are initialised from the three above, so a caller passes
    // three values and the order of declaration must stay.
    const EffectData& effect = source.effectData;
    Status& real = status.realStatus;
    // Holds percentages and factors, even where the same field in `real` holds a damage or a
    // weight.
    Status& sums = status.addPerStatus;
};

// Adds in double, which holds the sum of two ints exactly; 2147483647 + 1 would overflow an int
// before anything could saturate it.
void Raise(int& total, int amount) {
    total = SaturateToInt(static_cast<double>(total) + amount);
}
void Raise(BigInt& total, int amount) {
    total += amount;
}

// For fields that are read as they stand, with no later pass over them.
template <int Status::*field>
void Add(const Step& step) {
    Raise(step.real.*field, step.effect.WholeArg());
}

// `auto` admits int and BigInt fields alike, and the overloads of Raise pick the matching
// addition. DeriveDamages and DeriveWeights apply these totals afterwards.
template <auto field>
void AddToSum(const Step& step) {
    Raise(step.sums.*field, step.effect.WholeArg());
}

// Factors compound: 1.5 and then 2 make 3. SetDefaults does not touch `addPerStatus`, so the
// product builds on the value that a new Status gives the field, and a 0 there would hold it at 0.
template <float Status::*field>
void Multiply(const Step& step) {
    step.sums.*field *= step.effect.effect_arg;
}

// The effect's argument plays no part. Nothing switches the flag off again, but a fold starts from
// a new status, so the flag goes when its effect does.
template <bool Status::*field>
void SwitchOn(const Step& step) {
    step.real.*field = true;
}

// Clamps after each effect and not once at the end, so order counts when an argument is negative.
// With a limit of 70, the arguments 50, 30 and -20 give 50, 70 and 50, whereas their plain sum is
// 60.
void AddUpTo(const Step& step, int& total, std::string_view limitKey) {
    Raise(total, step.effect.WholeArg());
    // The outer max comes last, so even a negative limit yields 0.
    total = std::max(0, std::min(total, ConstMasterManager::Instance().GetInt(limitKey, defaultHpMinusMax)));
}

void LowerHardQuestHp(const Step& step) {
    AddUpTo(step, step.real.hardQuestHpMinusPer, "HARD_QUEST_HP_MINUS_MAX");
}
void LowerBountyHp(const Step& step) {
    AddUpTo(step, step.real.bountyHpMinusPer, "BOUNTY_HP_MINUS_MAX");
}
// This total lies in ComputedStatus itself, out of reach of the handlers that take a Status field.
// Both the player's damages and the servant queries use it.
void AddAllDamage(const Step& step) {
    Raise(step.status.allDamageAddPer, step.effect.WholeArg());
}

// Ranks do not add up: 2 and 3 give 3. The default of 1 is the floor.
void RaiseDailyOrderRank(const Step& step) {
    step.real.dailyOrderRank = std::max(step.real.dailyOrderRank, step.effect.WholeArg());
}

// The shortest interval wins, and one longer than the default changes nothing.
void ShortenBallInterval(const Step& step) {
    step.real.ballPopIntervalSec = std::min(step.real.ballPopIntervalSec, step.effect.effect_arg);
}

// The reference holds until the next entry is added, since the vector may then move its contents.
// Filter fields left at 0 let any servant through in PassesFilters.
ServantEffect& NewServantEntry(const Step& step) {
    return step.real.servantEffectList.emplace_back(ServantEffect{.fromType = step.source.fromType});
}

/// How much of a servant an effect type can filter by; each takes in the ones before it.
enum class Filters { Traits, Rarity, RarityBounds };

/// A new entry that filters as the effect's condition says; null when the condition is not such a filter.
ServantEffect* NewFilteredEntry(const Step& step, Filters allowed) {
    struct Filter {
        EffectCondition condition;
        int ServantEffect::*field;
        Filters needs;
    };
    static constexpr Filter filters[] = {
        {EffectCondition::attribute, &ServantEffect::attribute, Filters::Traits},
        {EffectCondition::battle_type, &ServantEffect::battle_type, Filters::Traits},
        {EffectCondition::tag, &ServantEffect::tag, Filters::Traits},
        {EffectCondition::rarity, &ServantEffect::rarity, Filters::Rarity},
        {EffectCondition::rarity_under, &ServantEffect::rarity_under, Filters::RarityBounds},
        {EffectCondition::rarity_above, &ServantEffect::rarity_above, Filters::RarityBounds},
    };
    // Looks the condition up by the `condition` member; a condition that is not in the table gives
    // the end pointer.
    const Filter* filter = std::ranges::find(filters, step.effect.effect_condition_type, &Filter::condition);
    // The end test must come first, as there is no row to read there. The comparison follows the
    // order of the enumerators: rarity_under needs RarityBounds, so a caller that allows Rarity
    // gets null.
    if (filter == std::end(filters) || filter->needs > allowed) return nullptr;
    // Added after the checks, so that a refused condition leaves no entry without a filter behind,
    // which would match any servant.
    ServantEffect& entry = NewServantEntry(step);
    entry.*filter->field = step.effect.effect_condition_type_arg;
    return &entry;
}

// A trait or exact rarity makes an entry of its own; anything else joins the percentage shared by
// the servants. Conditions such as the weekday were settled before the fold and need no entry.
void AddServantDamage(const Step& step) {
    const int percent = step.effect.WholeArg();
    if (ServantEffect* entry = NewFilteredEntry(step, Filters::Rarity)) {
        entry->damageAddPer = percent;
    } else if (step.effect.effect_condition_type == EffectCondition::multiply_servant_have_num) {
        // With 30 servants, an argument of 2 adds 60 percent. Widening before the multiplication
        // keeps a large product from overflowing an int.
        step.sums.servantDamage += BigInt(percent) * step.basis.servantHaveNum;
    } else {
        step.sums.servantDamage += percent;
    }
}

void AddServantSpeed(const Step& step) {
    if (ServantEffect* entry = NewFilteredEntry(step, Filters::Rarity)) {
        entry->speedAddPer = step.effect.WholeArg();
    } else {
        // The shared speed bonus is kept apart from the entries because GetServantIntervalSec
        // turns each of the two into its own factor.
        Add<&Status::allServantSpeedAddPer>(step);
    }
}

template <int ServantEffect::*bonus>
void GiveServant(const Step& step, int servantId) {
    ServantEffect& entry = NewServantEntry(step);
    entry.servantId = servantId;
    entry.*bonus = step.effect.WholeArg();
}

template <int ServantEffect::*bonus>
void GiveEveryServant(const Step& step) {
    GiveServant<bonus>(step, 0);
}

// The source's id is a servant's id only if a servant registered the effect; from another kind it
// is dropped, or it could hit an unrelated servant with the same number.
template <int ServantEffect::*bonus>
void GiveOwnServant(const Step& step) {
    if (step.source.fromType == StatusEffect::FROM_TYPE::SERVANT) GiveServant<bonus>(step, step.source.id);
}

// The condition's argument is read as a servant id whatever the condition type, and 0 would reach
// any servant.
template <int ServantEffect::*bonus>
void GiveNamedServant(const Step& step) {
    GiveServant<bonus>(step, step.effect.effect_condition_type_arg);
}

// An effect whose condition is not an allowed filter sets no rule at all.
template <bool ServantEffect::*rule, Filters allowed>
void AddMoveRule(const Step& step) {
    if (ServantEffect* entry = NewFilteredEntry(step, allowed)) entry->*rule = true;
}

SkillEffect& NewSkillEntry(const Step& step) {
    return step.real.skillEffectList.emplace_back(SkillEffect{.skillId = step.effect.effect_condition_type_arg});
}

// Takes the raw argument, so fractions of a second survive.
template <float SkillEffect::*seconds>
void GiveSkillTime(const Step& step) {
    NewSkillEntry(step).*seconds = step.effect.effect_arg;
}

// A percentage, which GetExecArg applies to the argument of the skill's instant effect.
void GiveSkillPower(const Step& step) {
    NewSkillEntry(step).effectArgAddNum = step.effect.WholeArg();
}

struct Fold {
    EffectType type;
    void (*apply)(const Step&);
};

using enum EffectType;

// A row's position must equal its type's value minus 1. A new lasting type needs its row at the
// same place as in the enum; the assertions below check the count and the order.
constexpr Fold folds[] = {
    {PLAYER_NORMAL_DAMAGE_ADD, AddToSum<&Status::playerNormalDamage>},
    {PLAYER_CRITICAL_DAMAGE_ADD, AddToSum<&Status::playerCriticalDamage>},
    {PLAYER_NORMAL_DAMAGE_MULTI, Multiply<&Status::playerNormalDamageMulti>},
    {PLAYER_CRITICAL_DAMAGE_MULTI, Multiply<&Status::playerCriticalDamageMulti>},
    {PLAYER_FINAL_NORMAL_DAMAGE_MULTI, Multiply<&Status::playerFinalNormalDamageMulti>},
    {ALL_DAMAGE_ADD, AddAllDamage},
    {ATTACK_SKILL_DAMAGE_ADD, AddToSum<&Status::attackSkillDamageAddPer>},
    {SUMMON_SKILL_DAMAGE_ADD, AddToSum<&Status::summonSkillDamageAddPer>},

    {ALL_SERVANT_DAMAGE_ADD, AddServantDamage},
    {ALL_SERVANT_DAMAGE_ADD_GROUP, GiveEveryServant<&ServantEffect::damageAddPer>},
    {ALL_SERVANT_SPEED_ADD, AddServantSpeed},
    {SERVANT_SELF_DAMAGE_ADD, GiveOwnServant<&ServantEffect::damageAddPer>},
    {SERVANT_SELF_SPEED_ADD, GiveOwnServant<&ServantEffect::speedAddPer>},
    {SERVANT_SELF_METAL_DAMAGE_ADD, GiveOwnServant<&ServantEffect::metalDamageAddNum>},
    {SERVANT_ID_DAMAGE_ADD, GiveNamedServant<&ServantEffect::damageAddPer>},
    {SERVANT_ID_SPEED_ADD, GiveNamedServant<&ServantEffect::speedAddPer>},
    {SERVANT_MOVE, AddMoveRule<&ServantEffect::enableMove, Filters::Traits>},
    {SERVANT_CANT_MOVE, AddMoveRule<&ServantEffect::cantMove, Filters::Traits>},
    {SERVANT_ONLY_MOVE, AddMoveRule<&ServantEffect::onlyMove, Filters::RarityBounds>},
    {SERVANT_SHUFFLE, SwitchOn<&Status::isServantShuffle>},
    {SERVANT_DAMAGE_HIT_DROP_COIN_PER_ADD, Add<&Status::servantDamageHitCoinDropPer>},

    {SKILL_EFFECT_TIME_ADD, GiveSkillTime<&SkillEffect::effectTimeAddSec>},
    {SKILL_CHARGE_TIME_MINUS, GiveSkillTime<&SkillEffect::chargeTimeMinusSec>},
    {SKILL_EFFECT_ARG_ADD, GiveSkillPower},
    {SKILL_SELECT_CHOICE_ADD, Add<&Status::skillSelectChoiceNum>},

    {ENEMY_GOLD_WEIGHT_ADD, AddToSum<&Status::enemyGoldWeight>},
    {ENEMY_METAL_WEIGHT_ADD, AddToSum<&Status::enemyMetalWeight>},
    {BOSS_HP_MINUS, Add<&Status::bossHpMinusPer>},
    {BOSS_TIME_ADD, Add<&Status::bossTimeAddSec>},
    {BOSS_TIMER_STOP, SwitchOn<&Status::isBossTimerStop>},
    {HARD_QUEST_HP_MINUS, LowerHardQuestHp},
    {HARD_QUEST_TIME_ADD, Add<&Status::hardQuestTimeAddSec>},
    {HARD_QUEST_ADDTIONAL_DROP_PER_ADD, Add<&Status::hardQuestPieceOfTicketDropAddPer>},
    {BOUNTY_HP_MINUS, LowerBountyHp},
    {BOUNTY_TIME_ADD, Add<&Status::bountyTimeAddSec>},

    {ALL_ENEMY_COIN_DROP_ADD, Add<&Status::allEnemyCoinDropAddPer>},
    {ENEMY_NORMAL_COIN_DROP_ADD, Add<&Status::enemyNormalCoinDropAddPer>},
    {BOSS_COIN_DROP_ADD, Add<&Status::bossCoinDropAddPer>},
    {ENEMY_GOLD_COIN_DROP_ADD, Add<&Status::enemyGoldCoinDropAddPer>},
    {ENEMY_METAL_RELIC_DROP_ADD, Add<&Status::enemyMetalRelicDropAddPer>},
    {ENEMY_MATERIAL_DROP_ADD, Add<&Status::enemyMaterialDropAddPer>},
    {VIDEO_BOX_COIN_ADD, Add<&Status::videoBoxCoinAddPer>},
    {RETURN_BONUS_COIN_ADD, Add<&Status::returnBonusCoinAddPer>},
    {RETURN_BONUS_AVAILABLE, SwitchOn<&Status::isReturnBonusAvailable>},
    {PRESTAGE_RELIC_ADD, Add<&Status::prestageRelicAddPer>},
    {PRESTAGE_DP_ADD, Add<&Status::prestageDPAddPer>},
    {DAILY_ORDER_RANK_SET, RaiseDailyOrderRank},

    {BALL_POP_INTERVAL_SEC_SET, ShortenBallInterval},
    {BALL_CRITICAL_POP_WEIGHT_ADD, AddToSum<&Status::ballCriticalPopWeight>},
    {BALL_HIT_DROP_COIN_PER_ADD, Add<&Status::ballHitCoinDropPer>},
    {TAP_BALL_POP_NUM_ADD, Add<&Status::tapBallPopNum>},
};

/// Where a type stands in `folds`; past its end for `NONE`, summons and the instant types.
constexpr std::size_t FoldIndex(EffectType type) {
    // The value 0 wraps round to the largest size_t, so the single test `index < size` in
    // ComputeStatus turns away both ends.
    return static_cast<std::size_t>(type) - 1;
}

static_assert(std::size(folds) == FoldIndex(SUMMON_WEAPON), "every lasting type needs a fold");
// The count alone would not notice two swapped rows, which would send effects to each other's
// handlers.
static_assert(std::ranges::is_sorted(folds, {}, &Fold::type), "the folds stand in the order of EffectType");

// Must run before the effects, because the handlers add to these values or take the larger or
// smaller of them and the argument.
void SetDefaults(Status& real) {
    const ConstMasterManager& constants = ConstMasterManager::Instance();
    real.ballPopIntervalSec = static_cast<float>(constants.GetInt("BALL_POP_INTERVAL_SEC"));
    real.tapBallPopNum = 1;
    real.dailyOrderRank = 1;
    real.skillSelectChoiceNum = baseSkillChoices;
}

// Each AddPercent compounds on the one before. Attack 1000 with 50 percent normal damage, 20
// percent for all damage and a factor of 2 goes 1500, 1800, 3600, and that `normal` is the base of
// the critical and skill damages.
void DeriveDamages(ComputedStatus& status, const StatusBasis& basis) {
    Status& real = status.realStatus;
    const Status& sums = status.addPerStatus;
    const BigInt raised = AddPercent(AddPercent(basis.attack, sums.playerNormalDamage), status.allDamageAddPer);
    const BigInt normal = BigIntegerHelper::MultipleFloat(raised, sums.playerNormalDamageMulti);

    // The final factor goes into this field alone; critical and skill damages start from `normal`,
    // without it.
    real.playerNormalDamage = BigIntegerHelper::MultipleFloat(normal, sums.playerFinalNormalDamageMulti);
    // A basis of 200 raised by 50 percent is 300, so 3600 becomes 10800. Dividing last keeps the
    // digits that an earlier whole-number division would drop.
    real.playerCriticalDamage = normal * AddPercent(BigInt(basis.criticalPer), sums.playerCriticalDamage) / 100;
    real.attackSkillDamage = AddPercent(normal, sums.attackSkillDamageAddPer);
    real.summonSkillDamageNormal = AddPercent(normal, sums.summonSkillDamageAddPer);
    // Reads the critical damage set above, so it has to follow it.
    real.summonSkillDamageCritical = AddPercent(real.playerCriticalDamage, sums.summonSkillDamageAddPer);
    // The bare attack value: GetServantDamage applies the servants' percentages, which lie under
    // the same field name in `addPerStatus`.
    real.servantDamage = basis.attack;
}

// Percentages raise the constant: a weight of 10 with 50 percent becomes 15. The normal and rare
// weights are listed too, although no row in `folds` adds to them.
void DeriveWeights(ComputedStatus& status) {
    static constexpr std::pair<int Status::*, std::string_view> weights[] = {
        {&Status::ballNormalPopWeight, "BALL_NORMAL_POP_WEIGHT"},
        {&Status::ballCriticalPopWeight, "BALL_CRITICAL_POP_WEIGHT"},
        {&Status::enemyNormalWeight, "ENEMY_NORMAL_WEIGHT"},
        {&Status::enemyGoldWeight, "ENEMY_GOLD_WEIGHT"},
        {&Status::enemyMetalWeight, "ENEMY_METAL_WEIGHT"},
        {&Status::enemyRareWeight, "ENEMY_RARE_WEIGHT"},
    };
    for (const auto& [field, key] : weights) {
        status.realStatus.*field = AddPercent(ConstMasterManager::Instance().GetInt(key), status.addPerStatus.*field);
    }
}

} // namespace

ComputedStatus ComputeStatus(std::span<const StatusEffect* const> effects, const StatusBasis& basis) {
    ComputedStatus status;
    SetDefaults(status.realStatus);
    for (const StatusEffect* effect : effects) {
        const std::size_t index = FoldIndex(effect->effectData.effect_type);
        // Types without a row are passed over here. The Step is a temporary full of references,
        // good for the length of the call.
        if (index < std::size(folds)) folds[index].apply({status, basis, *effect});
    }
    DeriveDamages(status, basis);
    DeriveWeights(status);
    return status;
}
