/*
 * Maps ranges of stages to their scenery and music, as rows of a master table that are looked up
 * by group and stage number.
 */
#pragma once

#include <string>

#include "foundation/master/master_manager.h"

/// The scenery and music of a range of stages.
struct StageAssetMaster {
    int group_id = 0;
    int stage_min = 0;
    int stage_max = 0;
    std::string bg_sprite;
    std::string ground_sprite;
    std::string bgm;
    std::string effect_prefab;
    RECORD_FIELDS(group_id, stage_min, stage_max, bg_sprite, ground_sprite, bgm, effect_prefab)
};

using StageAssetMasterTable = MasterTable<StageAssetMaster>;

class StageAssetMasterManager final : public MasterManager<StageAssetMasterManager, StageAssetMasterTable> {
public:
    // Both ends of a range belong to it, so a row of 11 to 20 serves stage 11 as well as stage 20.
    const StageAssetMaster& Get(int stage, int groupId) const {
        return FindOrLast([&](const StageAssetMaster& row) {
            return row.group_id == groupId && row.stage_min <= stage && stage <= row.stage_max;
        });
    }
};
