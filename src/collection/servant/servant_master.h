#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

struct ServantMaster {
    bool HasTag(int tag) const { return std::ranges::find(tag_list, tag) != tag_list.end(); }

    int servant_id = 0;
    int sort_id = 0;
    int rarity = 0;
    std::string prefab;
    std::string preview_spine_name;
    int voice_id = 0;
    int preview_voice_id = 0;
    int bg_sprite_id = 0;
    int frame_sprite_id = 0;
    /// A factor of the level table's attack.
    float attack_coef = 0;
    float attack_interval = 0;
    int max_lv_base = 0;
    /// Levels gained per limit break.
    int max_lv_coef = 0;
    int max_limit_break_count = 0;
    int limit_break_cost = 0;
    int effect_id = 0;
    /// God balls paid for a duplicate.
    int duplicate_reward = 0;
    int attribute = 0;
    int custom_skill_table_id = 0;
    int ex_custom_skill_table_id = 0;
    int battle_type = 0;
    std::string dictionary_open_date;
    /// Its level table in `ServantBaseMaster`.
    int base_id = 0;
    std::vector<int> tag_list;
    /// Each story opens at the level of the same index.
    std::vector<int> story_ids;
    std::vector<int> story_levels;
    int duplication_id = 0;
    RECORD_FIELDS(servant_id, sort_id, rarity, prefab, preview_spine_name, voice_id, preview_voice_id, bg_sprite_id,
                  frame_sprite_id, attack_coef, attack_interval, max_lv_base, max_lv_coef, max_limit_break_count,
                  limit_break_cost, effect_id, duplicate_reward, attribute, custom_skill_table_id,
                  ex_custom_skill_table_id, battle_type, dictionary_open_date, base_id, tag_list, story_ids,
                  story_levels, duplication_id)
};

using ServantMasterTable = MasterTable<ServantMaster>;

/// Every servant of the game, owned or not.
class ServantMasterManager final : public MasterManager<ServantMasterManager, ServantMasterTable> {
public:
    /// The first row for an id that has none.
    const ServantMaster& Get(int servantId) const { return FindOrFirst(&ServantMaster::servant_id, servantId); }
    const std::vector<ServantMaster>& GetAll() const { return All(); }
    /// Those that the collection book lists by now.
    std::vector<const ServantMaster*> GetDictionaryOpenList() const;
};
