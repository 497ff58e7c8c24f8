/*
 * Holds the custom skills of servants in one record that is loaded on construction. Changes stay
 * in memory until `Save` writes them. If the record is missing, the constructor builds it from
 * `MagusExtraData` and saves it, so that the conversion is not repeated.
 */
#include "collection/custom_skill/servant_extra_data_manager.h"

#include "collection/servant/servant_master.h"
#include "engine/core/record_json.h"
#include "foundation/save/local_data.h"

int ServantExtraData::SkillIn(int slotId) const {
    const auto found = customSkillIds.find(slotId);
    return found == customSkillIds.end() ? 0 : found->second;
}

ServantExtraDataManager::ServantExtraDataManager() : saved(SaveWrapper::GetClass<Saved>(KEY)) {
    if (saved) return;
    saved = std::make_shared<Saved>();
    const auto older = LocalData::LoadFromEs2<MagusExtraData>(MagusExtraData::KEY);
    saved->customSkillUpdateCount = older.updateCount;
    for (const auto& [servantId, magus] : older.data) {
        const ServantMaster* servant = ServantMasterManager::Instance().Find(&ServantMaster::servant_id, servantId);
        // Servants that the master table does not know, and those without a skill, are not carried
        // over.
        if (!servant || magus.custumSkillId1 == 0) continue;
        // The single old skill goes to the first slot of the servant's attribute: attribute 3
        // gives slot 3001.
        const int firstSlotId = servant->attribute * 1000 + 1;
        SetCustomSkill(servantId, firstSlotId, magus.custumSkillId1);
    }
    Save();
}

ServantExtraDataManager& ServantExtraDataManager::Instance() {
    return SaveBound<ServantExtraDataManager>();
}

void ServantExtraDataManager::Destroy() {
    SaveDependents::Instance().Drop<ServantExtraDataManager>();
}

void ServantExtraDataManager::SetCustomSkill(int servantId, int customSkillId, int effectId) {
    GetExtraData(servantId).customSkillIds[customSkillId] = effectId;
}

void ServantExtraDataManager::Save() const {
    SaveWrapper::SetClass(KEY, saved);
}

std::string ServantExtraDataManager::ToJson() const {
    // Works on a copy, because `GetExtraData` adds empty entries for servants that were merely
    // looked up, and dropping them must not alter the record.
    std::map<int, ServantExtraData> skilled = saved->data;
    std::erase_if(skilled, [](const auto& entry) { return entry.second.customSkillIds.empty(); });
    return ::ToJson(skilled).Dump();
}
