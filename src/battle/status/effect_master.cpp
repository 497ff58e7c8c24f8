/*
 * Turns table rows into effects for one level: GetEffectData works out the numbers and then the
 * texts that quote them, and the two lookups by id call it for a whole group or for its first row.
 * Nothing is cached, so a new level means a new call.
 */
#include "battle/status/effect_master.h"

#include <algorithm>

#include "battle/skill/skill_master.h"
#include "collection/servant/attribute_master.h"
#include "foundation/master/string_master.h"

namespace {

// What arg means depends on the condition: an id to look up for most kinds, but the number itself
// for a rarity. Conditions without a name give an empty text.
std::string ConditionName(EffectCondition condition, int arg) {
    using enum AttributeMaster::TYPE;
    switch (condition) {
    case EffectCondition::attribute: return AttributeMasterManager::Instance().GetNameString(ATTRIBUTE, arg);
    case EffectCondition::battle_type: return AttributeMasterManager::Instance().GetNameString(BATTLE_TYPE, arg);
    case EffectCondition::tag: return AttributeMasterManager::Instance().GetNameString(TAG, arg);
    case EffectCondition::rarity: return std::to_string(arg);
    case EffectCondition::servant: return StringMasterManager::GetServantName(arg);
    case EffectCondition::skill: return Text(SkillMasterManager::Instance().Get(arg).name_key);
    default: return "";
    }
}

/// When both the argument and the duration grow, the argument is the one shown.
void DescribeGrowth(const EffectMaster& row, EffectData& effect) {
    const bool argGrows = row.effect_arg_lv_coef != 0;
    const float step = argGrows ? row.effect_arg_lv_coef : row.effect_sec_lv_coef;
    // Neither value grows, so both growth texts stay empty.
    if (step == 0) return;
    effect.next_lv_param_text = Text(row.up_num_key, (argGrows ? effect.effect_arg : effect.effect_sec) + step);
    // Only a rise needs its sign added; a falling step, such as a shrinking duration, brings its
    // own minus.
    effect.up_num_text = (step < 0 ? "" : "+") + Text(row.up_num_key, step);
}

} // namespace

std::vector<EffectData> EffectMasterManager::GetEffectDataList(int effectId, int lv) const {
    std::vector<EffectData> effects;
    for (const EffectMaster* row : Where(&EffectMaster::effect_id, effectId))
        effects.push_back(GetEffectData(*row, lv));
    return effects;
}

EffectData EffectMasterManager::GetFirstEffectData(int effectId, int lv) const {
    const EffectMaster* row = Find(&EffectMaster::effect_id, effectId);
    // With no row the result has effect_id 0 and type NONE, which callers can test for.
    return row ? GetEffectData(*row, lv) : EffectData();
}

EffectData EffectMasterManager::GetEffectData(const EffectMaster& row, int lv) {
    // Growth counts from the level at which the row opens, and an open_lv below 1 counts as 1.
    // Opening at 5, level 8 has 3 steps, so a base of 10 with a coefficient of 2 gives 16. Below
    // the opening level the steps stay at 0 and the base value is shown.
    const auto steps = static_cast<float>(std::max(0, lv - std::max(1, row.open_lv)));
    EffectData effect;
    effect.effect_id = row.effect_id;
    effect.effect_type = row.effect_type;
    effect.effect_arg = row.effect_arg_base + row.effect_arg_lv_coef * steps;
    effect.effect_condition_type = row.effect_condition_type;
    effect.effect_condition_type_arg = row.effect_condition_type_arg;
    effect.effect_sec = row.effect_sec_base + row.effect_sec_lv_coef * steps;
    effect.is_open = row.open_lv <= lv;

    // Built after the argument and the duration are final, since the text quotes both.
    effect.description = Text(row.desc_key, effect.effect_arg, effect.effect_sec,
                              ConditionName(row.effect_condition_type, row.effect_condition_type_arg));
    if (!effect.is_open) {
        // A locked row names the level that opens it and gets no growth texts.
        effect.description += Text("UI_EFFECT_RELEASE_BY_LV", row.open_lv);
    } else if (lv >= 1) {
        // At level 0 an open row keeps its base values but shows no growth.
        DescribeGrowth(row, effect);
    }
    return effect;
}
