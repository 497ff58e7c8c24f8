#pragma once

#include <vector>

#include "battle/status/status_effect.h"
#include "engine/core/big_int.h"

/// Everything that the effects in force come to: what each blow deals, what appears, and what it pays.
struct Status {
    /// A bonus or a move rule for the servants that pass its filters. A filter of 0 lets every servant pass.
    struct ServantEffect {
        int servantId = 0;
        int damageAddPer = 0;
        int metalDamageAddNum = 0;
        int speedAddPer = 0;
        int attribute = 0;
        int battle_type = 0;
        int tag = 0;
        int rarity = 0;
        int rarity_above = 0;
        int rarity_under = 0;
        bool cantMove = false;
        bool onlyMove = false;
        bool enableMove = false;
        StatusEffect::FROM_TYPE fromType = StatusEffect::FROM_TYPE::SKILL;
    };

    struct SkillEffect {
        int skillId = 0;
        float effectTimeAddSec = 0;
        float chargeTimeMinusSec = 0;
        int effectArgAddNum = 0;
    };

    BigInt playerNormalDamage;
    BigInt playerCriticalDamage;
    /// The player's bare attack, which each servant scales.
    BigInt servantDamage;
    BigInt attackSkillDamage;
    BigInt summonSkillDamageNormal;
    BigInt summonSkillDamageCritical;

    // These five gather only in `ComputedStatus::addPerStatus`.
    float playerNormalDamageMulti = 1;
    float playerCriticalDamageMulti = 1;
    float playerFinalNormalDamageMulti = 1;
    int attackSkillDamageAddPer = 0;
    int summonSkillDamageAddPer = 0;

    int enemyNormalWeight = 0;
    int enemyGoldWeight = 0;
    int enemyMetalWeight = 0;
    int enemyRareWeight = 0;
    int ballNormalPopWeight = 0;
    int ballCriticalPopWeight = 0;
    float ballPopIntervalSec = 0;
    int tapBallPopNum = 0;

    int allEnemyCoinDropAddPer = 0;
    int enemyNormalCoinDropAddPer = 0;
    int bossCoinDropAddPer = 0;
    int enemyGoldCoinDropAddPer = 0;
    int enemyMetalRelicDropAddPer = 0;
    int enemyMaterialDropAddPer = 0;
    int ballHitCoinDropPer = 0;
    int servantDamageHitCoinDropPer = 0;
    int prestageRelicAddPer = 0;
    int prestageDPAddPer = 0;
    int videoBoxCoinAddPer = 0;
    int returnBonusCoinAddPer = 0;
    bool isReturnBonusAvailable = false;
    int dailyOrderRank = 0;

    std::vector<SkillEffect> skillEffectList;
    int skillSelectChoiceNum = 0;
    std::vector<ServantEffect> servantEffectList;
    int allServantSpeedAddPer = 0;
    bool isServantShuffle = false;

    int bossHpMinusPer = 0;
    int bossTimeAddSec = 0;
    bool isBossTimerStop = false;
    int hardQuestHpMinusPer = 0;
    int hardQuestTimeAddSec = 0;
    int hardQuestPieceOfTicketDropAddPer = 0;
    int bountyHpMinusPer = 0;
    int bountyTimeAddSec = 0;
};

/// A status together with the sums that it was made from.
struct ComputedStatus {
    Status realStatus;
    /// Its damages and weights are sums of percents, and its multipliers products.
    Status addPerStatus;
    int allDamageAddPer = 0;
};
