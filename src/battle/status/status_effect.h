#pragma once

#include "battle/status/effect_data.h"

/// An effect in force, and who granted it.
struct StatusEffect {
    NAMED_MEMBER_ENUM(FROM_TYPE, SKILL, ARTIFACT, SERVANT, ITEM, QUEST, VIP, MONTH_BONUS, EVENT, OMAMORI, BOUNTY);

    FROM_TYPE fromType = FROM_TYPE::SKILL;
    int id = 0;
    EffectData effectData;
};
