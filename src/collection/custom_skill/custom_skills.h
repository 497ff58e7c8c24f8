#pragma once

#include <optional>
#include <vector>

#include "battle/status/effect_data.h"
#include "collection/custom_skill/custom_skill_master.h"

struct ServantMaster;

/// The rules of the extra effects that a servant draws at random, one per slot.
namespace custom_skills {

struct Draw {
    /// All that might have been drawn.
    std::vector<EffectData> candidates;
    EffectData drawn;
};

/// Those of the servant's own table, then those of its extra table.
std::vector<const CustomSkillSettingMaster*> SlotsOf(const ServantMaster& servant);
bool IsOpen(const CustomSkillSettingMaster& slot, int servantId, int lv);
/// What the servant holds, by slot id. A skill that the tables no longer allow it is left out.
std::vector<EffectData> EffectsOf(const ServantMaster& servant, int lv);

/// Draws a skill other than the one held, stores it and pays. Nothing happens when the price cannot be paid or there
/// is no other skill.
std::optional<Draw> DrawSkill(int servantId, const CustomSkillSettingMaster& slot, int currentSkillId);

} // namespace custom_skills
