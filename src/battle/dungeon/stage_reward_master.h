/*
 * Holds the master rows that tie a group and a stage to a resource table, and finds them by group.
 */
#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// A reward bundle for reaching a stage.
struct StageRewardMaster {
    int group_id = 0;
    int stage = 0;
    int resource_table_id = 0;
    RECORD_FIELDS(group_id, stage, resource_table_id)
};

using StageRewardMasterTable = MasterTable<StageRewardMaster>;

class StageRewardMasterManager final : public MasterManager<StageRewardMasterManager, StageRewardMasterTable> {
public:
    // The result is not narrowed by stage, so a caller that wants a single stage has to pick out
    // its rows.
    std::vector<const StageRewardMaster*> GetListFromGroupId(int groupId) const {
        return Where(&StageRewardMaster::group_id, groupId);
    }
};
