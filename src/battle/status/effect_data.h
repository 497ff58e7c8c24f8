#pragma once

#include <string>

#include "battle/status/effect_type.h"
#include "engine/core/number_text.h"
#include "engine/core/record.h"

/// One row of the effect table at one level, with its texts ready to show. It is never saved.
struct EffectData {
    /// The argument without its fraction, as percents and counts use it.
    int WholeArg() const { return SaturateToInt(effect_arg); }

    int effect_id = 0;
    std::string description;
    /// What one more level adds, and the value it leads to. Both are empty for an effect that does not grow.
    std::string up_num_text;
    std::string next_lv_param_text;
    EffectType effect_type = EffectType::NONE;
    float effect_arg = 0;
    EffectCondition effect_condition_type = EffectCondition::none;
    int effect_condition_type_arg = 0;
    float effect_sec = 0;
    bool is_open = false;
    RECORD_FIELDS(effect_id, description, up_num_text, next_lv_param_text, effect_type, effect_arg,
                  effect_condition_type, effect_condition_type_arg, effect_sec, is_open)
};
