/*
 * Answers which custom skill slots a servant has, whether one is open and which effects the stored
 * skills give, and carries out a draw. The rules come from master tables, while the skills held
 * are kept by `ServantExtraDataManager` as effect ids by slot id. `DrawSkill` is the function that
 * stores a skill and spends resources, and it leaves the test of `IsOpen` to its caller.
 */
#include "collection/custom_skill/custom_skills.h"

#include <algorithm>

#include "battle/status/effect_master.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/servant_master.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "foundation/chance/loot_box.h"
#include "foundation/resources/resource_table_master.h"
#include "quests/log/log_manager.h"

// Pieces that are not numbers or name no known slot are dropped, so they never keep a slot shut.
// "1001,x" gives just slot 1001, if that exists.
std::vector<const CustomSkillSettingMaster*> CustomSkillSettingMaster::GetPreconditionList() const {
    std::vector<const CustomSkillSettingMaster*> slots;
    for (const auto& piece : text::Split(precondition, ",")) {
        const std::optional<int> slotId = ParseInt(piece);
        const auto* slot = slotId ? CustomSkillSettingMasterManager::Instance().Get(*slotId) : nullptr;
        if (slot) slots.push_back(slot);
    }
    return slots;
}

namespace custom_skills {

std::vector<const CustomSkillSettingMaster*> SlotsOf(const ServantMaster& servant) {
    const auto& settings = CustomSkillSettingMasterManager::Instance();
    auto slots = settings.GetByTableId(servant.custom_skill_table_id);
    // A table id of 0 yields no rows, so a servant without an extra table adds nothing here.
    std::ranges::copy(settings.GetByTableId(servant.ex_custom_skill_table_id), std::back_inserter(slots));
    return slots;
}

bool IsOpen(const CustomSkillSettingMaster& slot, int servantId, int lv) {
    const ServantExtraData& stored = ServantExtraDataManager::Instance().GetExtraData(servantId);
    const auto isFilled = [&](const CustomSkillSettingMaster* other) { return stored.SkillIn(other->id) != 0; };
    // `all_of` is true for an empty list, so a slot without preconditions depends on the level
    // alone.
    return lv >= slot.open_lv && std::ranges::all_of(slot.GetPreconditionList(), isFilled);
}

// A stored skill counts only if its slot still belongs to the servant and the slot's table still
// offers the effect. Others are skipped here but stay in the save.
std::vector<EffectData> EffectsOf(const ServantMaster& servant, int lv) {
    std::vector<EffectData> effects;
    const ServantExtraData& stored = ServantExtraDataManager::Instance().GetExtraData(servant.servant_id);
    for (const auto& [slotId, effectId] : stored.customSkillIds) {
        const auto slots = SlotsOf(servant);
        const auto slot = std::ranges::find(slots, slotId, &CustomSkillSettingMaster::id);
        if (slot == slots.end()) continue;
        if (!CustomSkillRandomMasterManager::Instance().Find(&CustomSkillRandomMaster::table_id, (*slot)->skill_table,
                                                             &CustomSkillRandomMaster::effect_id, effectId)) {
            continue;
        }
        effects.push_back(EffectMasterManager::Instance().GetFirstEffectData(effectId, lv));
    }
    return effects;
}

std::optional<Draw> DrawSkill(int servantId, const CustomSkillSettingMaster& slot, int currentSkillId) {
    const auto& bundles = ResourceTableMasterManager::Instance();
    const int price = slot.PriceFor(currentSkillId);
    // Tested before anything changes, so a refusal leaves both skill and resources as they were.
    if (!bundles.IsHaveResource(price)) return std::nullopt;

    Draw draw;
    std::vector<int> weights;
    for (const CustomSkillRandomMaster* row : CustomSkillRandomMasterManager::Instance().GetList(slot.skill_table)) {
        // Candidates and weights grow side by side, so an index into one fits the other. Leaving
        // out the held skill drops its weight as well: with 10, 30 and 60 and the last one held,
        // the draw is between 10 and 30.
        if (row->effect_id == currentSkillId) continue;
        draw.candidates.push_back(EffectMasterManager::Instance().GetFirstEffectData(row->effect_id, 1));
        weights.push_back(row->weight);
    }
    // Happens when the table is empty or holds only the current skill; nothing has been paid yet.
    if (weights.empty()) return std::nullopt;
    draw.drawn = draw.candidates[static_cast<std::size_t>(Utility::GetLottelyResultIndex(weights))];

    ServantExtraDataManager& store = ServantExtraDataManager::Instance();
    store.SetCustomSkill(servantId, slot.id, draw.drawn.effect_id);
    store.Save();
    LogManager::AddLog(LogManager::CHANGE_CUSTOMSKILL, 1);
    bundles.ExecUseResource(price);
    return draw;
}

} // namespace custom_skills
