/*
 * Joins a saved slot, or a skill id on offer, with its master row and the effect data of its
 * level.
 */
#include "battle/skill/skill_data.h"

#include "battle/skill/skill_master.h"
#include "battle/status/effect_master.h"
#include "foundation/master/text.h"
#include "foundation/time/disp_time_string.h"

namespace {

SkillData AtLevel(const SkillSaveData& slot, int skillId, int lv) {
    const SkillMaster& row = SkillMasterManager::Instance().Get(skillId);
    // Points at the master's row and does not copy it.
    return {slot, &row, EffectMasterManager::Instance().GetFirstEffectData(row.effect_id, lv)};
}

} // namespace

SkillData SkillData::Held(const SkillSaveData& slot) {
    // Skill id 0 marks an empty frame, which keeps its slot data.
    return slot.skillId == 0 ? SkillData{slot, nullptr, {}} : AtLevel(slot, slot.skillId, slot.lv);
}

SkillData SkillData::Offered(int skillId) {
    return AtLevel({}, skillId, 1);
}

std::string SkillData::Description() const {
    // The master's charge time, without the effects that StatusManager applies to a button's
    // charge.
    const std::string charge = DispTimeString::GetAllFullTimeDispStringFromSec(masterData->charge_sec);
    return effectData.description + "\n" + Text("UI_SKILL_CHARGE_TIME", charge);
}
