#pragma once

#include <string>

#include "foundation/master/master_manager.h"

/// One way to stage a draw that holds an item of that type and rarity.
struct GachaAnimationMaster {
    static constexpr int servantType = 1;
    static constexpr int artifactType = 2;

    int id = 0;
    int type = 0;
    int rarity = 0;
    /// Among the fitting rows of the highest priority.
    int weight = 0;
    std::string servant_prefab;
    std::string attack_se;
    int priority = 0;
    /// The look that the crystal ends with, from 0, and the sound that it makes then.
    int crystal = 0;
    std::string crystal_se;
    int hit_count_min = 0;
    int hit_count_max = 0;
    /// The effect of each blow.
    std::string particle;
    RECORD_FIELDS(id, type, rarity, weight, servant_prefab, attack_se, priority, crystal, crystal_se, hit_count_min,
                  hit_count_max, particle)
};

using GachaAnimationMasterTable = MasterTable<GachaAnimationMaster>;

class GachaAnimationMasterManager final : public MasterManager<GachaAnimationMasterManager, GachaAnimationMasterTable> {
};
