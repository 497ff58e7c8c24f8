#pragma once

#include <string>
#include <vector>

#include "battle/status/effect_data.h"

struct SkillMaster;

/// What one of the six frames holds. An empty one has neither a skill nor a level.
struct SkillSaveData {
    int skillFrameId = 0;
    /// Its place in the run's order of learning, from 1, which sets what its levels cost.
    int skillNo = 0;
    int skillId = 0;
    int lv = 0;
    RECORD_FIELDS(skillFrameId, skillNo, skillId, lv)
};

struct SkillSaveDataList {
    std::vector<SkillSaveData> list;
    RECORD_FIELDS(list)
};

/// A skill at a level: one that is held, one that is on offer, or an empty frame.
struct SkillData {
    static SkillData Held(const SkillSaveData& slot);
    static SkillData Offered(int skillId);

    bool HasSkill() const { return masterData != nullptr; }
    /// What it does, and how long it takes to recharge.
    std::string Description() const;

    SkillSaveData saveData;
    const SkillMaster* masterData = nullptr;
    EffectData effectData;
};
