#pragma once

#include <string>
#include <vector>

#include "battle/status/effect_data.h"
#include "foundation/master/master_manager.h"

/// The rows that share an `effect_id` form a group, which its owner always takes whole.
struct EffectMaster {
    int effect_id = 0;
    std::string desc_key;
    std::string up_num_key;
    EffectType effect_type = EffectType::NONE;
    float effect_arg_base = 0;
    float effect_arg_lv_coef = 0;
    EffectCondition effect_condition_type = EffectCondition::none;
    int effect_condition_type_arg = 0;
    float effect_sec_base = 0;
    float effect_sec_lv_coef = 0;
    int open_lv = 0;
    RECORD_FIELDS(effect_id, desc_key, up_num_key, effect_type, effect_arg_base, effect_arg_lv_coef,
                  effect_condition_type, effect_condition_type_arg, effect_sec_base, effect_sec_lv_coef, open_lv)
};

using EffectMasterTable = MasterTable<EffectMaster>;

/// Resolves effect rows for the level of whatever carries them.
class EffectMasterManager final : public MasterManager<EffectMasterManager, EffectMasterTable> {
public:
    /// The whole group, including the rows that are not open yet.
    std::vector<EffectData> GetEffectDataList(int effectId, int lv) const;
    /// An empty record when the group has no row.
    EffectData GetFirstEffectData(int effectId, int lv) const;
    static EffectData GetEffectData(const EffectMaster& row, int lv);
};
