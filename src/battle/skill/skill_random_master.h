/*
 * Divides a group's rows, for a given prestige count and skill number, into those that are forced
 * and those left to chance. Both lists ask IsForce, so no row is in both and none of the group is
 * lost.
 */
#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// A skill in a dungeon's pool.
struct SkillRandomMaster {
    int group_id = 0;
    int skill_id = 0;
    // Counts against the sum of the weights still in the draw.
    int weight = 0;
    /// It heads the offer for the run's n-th skill (never, for 0) after exactly that many prestiges.
    int force_pop_prestage_count = 0;
    int force_pop_skill_no = 0;
    RECORD_FIELDS(group_id, skill_id, weight, force_pop_prestage_count, force_pop_skill_no)
};

using SkillRandomMasterTable = MasterTable<SkillRandomMaster>;

class SkillRandomMasterManager final : public MasterManager<SkillRandomMasterManager, SkillRandomMasterTable> {
public:
    using Pool = std::vector<const SkillRandomMaster*>;

    static bool IsForce(const SkillRandomMaster& row, int prestageCount, int skillNo) {
        // A row set to skill 2 and prestige count 1 is forced only for that pair. After two
        // prestiges it is an ordinary random row again.
        return row.force_pop_skill_no != 0 && row.force_pop_skill_no == skillNo &&
               row.force_pop_prestage_count == prestageCount;
    }
    Pool GetForceList(int groupId, int prestageCount, int skillNo) const {
        return Where([&](const SkillRandomMaster& row) {
            return row.group_id == groupId && IsForce(row, prestageCount, skillNo);
        });
    }
    Pool GetRandomList(int groupId, int prestageCount, int skillNo) const {
        return Where([&](const SkillRandomMaster& row) {
            return row.group_id == groupId && !IsForce(row, prestageCount, skillNo);
        });
    }
};
