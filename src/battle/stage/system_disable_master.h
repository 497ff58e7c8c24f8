#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// Keeps a feature switched off until a prestige count is reached, and also within a range of stages.
struct SystemDisableMaster {
    /// "menu" with a panel's name; "pop" with "ball_critical" or "video_box"; "enemy" with "gold", "metal" or "rare".
    std::string category;
    std::string type;
    int dungeon_id = 0;
    int prestage = 0;
    int stage_min = 0;
    int stage_max = 0;
    RECORD_FIELDS(category, type, dungeon_id, prestage, stage_min, stage_max)
};

using SystemDisableList = std::vector<const SystemDisableMaster*>;

inline bool IsSwitchedOff(const SystemDisableList& list, std::string_view category, std::string_view type) {
    return std::ranges::any_of(
        list, [&](const SystemDisableMaster* row) { return row->category == category && row->type == type; });
}

using SystemDisableMasterTable = MasterTable<SystemDisableMaster>;

class SystemDisableMasterManager final : public MasterManager<SystemDisableMasterManager, SystemDisableMasterTable> {
public:
    /// The rows in force. The stage to ask about is the best stage + 1, so that a prestige locks nothing again.
    SystemDisableList Get(int dungeonId, int stage, int prestageCount) const {
        return Where([&](const SystemDisableMaster& row) {
            return row.dungeon_id == dungeonId &&
                   (prestageCount < row.prestage || (row.stage_min <= stage && stage <= row.stage_max));
        });
    }
};
