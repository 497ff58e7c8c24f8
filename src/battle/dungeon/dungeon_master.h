#pragma once

#include <string>

#include "foundation/master/master_manager.h"

/// A numbered run of stages: the main world, or the arena of a quest, a bounty or a tournament.
struct DungeonMaster {
    int dungeon_id = 0;
    bool is_default = false;
    std::string enemy_name_key;
    int max_stage = 0;
    /// The last stage in languages other than Japanese; 0 when it is the same.
    int not_ja_max_stage = 0;
    std::string max_stage_text_key;
    int prestage_available_stage = 0;
    double prestage_interval_sec = 0;
    int prestage_time_reset_cost = 0;
    /// "RELIC" or "DUNGEON_PT".
    std::string prestage_reward_type;
    int boss_group_id = 0;
    int skill_random_group_id = 0;
    int stage_asset_group_id = 0;
    int enemy_asset_group_id = 0;
    int story_condition_group_id = 0;
    int special_dialog_group_id = 0;
    RECORD_FIELDS(dungeon_id, is_default, enemy_name_key, max_stage, not_ja_max_stage, max_stage_text_key,
                  prestage_available_stage, prestage_interval_sec, prestage_time_reset_cost, prestage_reward_type,
                  boss_group_id, skill_random_group_id, stage_asset_group_id, enemy_asset_group_id,
                  story_condition_group_id, special_dialog_group_id)
};

using DungeonMasterTable = MasterTable<DungeonMaster>;

class DungeonMasterManager final : public MasterManager<DungeonMasterManager, DungeonMasterTable> {
public:
    const DungeonMaster& Get(int dungeonId) const { return FindOrDefault(&DungeonMaster::dungeon_id, dungeonId); }
    const DungeonMaster& GetDefaultData() const { return FindOrDefault(&DungeonMaster::is_default, true); }
};
