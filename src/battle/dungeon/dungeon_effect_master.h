/*
 * Holds the master rows that say which effects belong to a group, with their level limit and cost
 * figures, and finds them by group alone or by group and effect.
 */
#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// An effect that can be grown within a dungeon.
struct DungeonEffectMaster {
    int group_id = 0;
    int effect_id = 0;
    int max_lv = 0;
    int cost_base = 0;
    int cost_coef = 0;
    RECORD_FIELDS(group_id, effect_id, max_lv, cost_base, cost_coef)
};

using DungeonEffectMasterTable = MasterTable<DungeonEffectMaster>;

class DungeonEffectMasterManager final : public MasterManager<DungeonEffectMasterManager, DungeonEffectMasterTable> {
public:
    std::vector<const DungeonEffectMaster*> GetListFromGroupId(int groupId) const {
        return Where(&DungeonEffectMaster::group_id, groupId);
    }
    // Both ids have to match, so the same effect can have another limit and other costs in another
    // group.
    const DungeonEffectMaster& GetFromGroupIdEffectId(int groupId, int effectId) const {
        return FindOrDefault(&DungeonEffectMaster::group_id, groupId, &DungeonEffectMaster::effect_id, effectId);
    }
};
