#pragma once

#include <algorithm>
#include <limits>

#include "foundation/master/master_manager.h"

/// A prestige level, which lets later runs start deeper down. Level 0 stands for having none.
struct PrestageLvUpMaster {
    int lv = 0;
    /// So many stages count as cleared, and the attack level is `init_player_lv`.
    int return_stage = 0;
    int init_player_lv = 0;
    /// The best stage from which it can be bought, and its cost.
    int open_stage = 0;
    int resource_table_id = 0;
    RECORD_FIELDS(lv, return_stage, init_player_lv, open_stage, resource_table_id)
};

using PrestageLvUpMasterTable = MasterTable<PrestageLvUpMaster>;

class PrestageLvUpMasterManager final : public MasterManager<PrestageLvUpMasterManager, PrestageLvUpMasterTable> {
public:
    const PrestageLvUpMaster& Get(int lv) const { return FindOrDefault(&PrestageLvUpMaster::lv, lv); }
    bool IsAvailableLvUp(int currentLv) const { return Find(&PrestageLvUpMaster::lv, currentLv + 1) != nullptr; }
    int GetLvUpAvailableMinStage() const {
        int lowest = std::numeric_limits<int>::max();
        for (const PrestageLvUpMaster& row : All()) {
            if (row.lv != 0) lowest = std::min(lowest, row.open_stage);
        }
        return lowest;
    }
};
