#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// A slot in which a servant can hold one custom skill.
struct CustomSkillSettingMaster {
    /// The slots that must hold a skill before this one opens.
    std::vector<const CustomSkillSettingMaster*> GetPreconditionList() const;
    bool IsOneTime() const { return resource_id == 0; }
    /// The bundle to pay for a draw while the slot holds that skill, or 0 for none.
    int PriceFor(int currentSkillId) const { return currentSkillId != 0 ? resource_id : first_resource_id; }

    /// The first slot of an attribute is attribute × 1000 + 1.
    int id = 0;
    int table_id = 0;
    int open_lv = 0;
    /// Slot ids, separated by commas.
    std::string precondition;
    std::string string_id;
    int attribute = 0;
    int first_resource_id = 0;
    int resource_id = 0;
    /// Its `table_id` in `CustomSkillRandomMaster`.
    int skill_table = 0;
    RECORD_FIELDS(id, table_id, open_lv, precondition, string_id, attribute, first_resource_id, resource_id,
                  skill_table)
};

using CustomSkillSettingMasterTable = MasterTable<CustomSkillSettingMaster>;

class CustomSkillSettingMasterManager final
    : public MasterManager<CustomSkillSettingMasterManager, CustomSkillSettingMasterTable> {
public:
    using Rows = std::vector<const CustomSkillSettingMaster*>;

    /// These two give null when there is none.
    const CustomSkillSettingMaster* Get(int id) const { return Find(&CustomSkillSettingMaster::id, id); }
    const CustomSkillSettingMaster* GetByAttibute(int attribute) const {
        return Find(&CustomSkillSettingMaster::attribute, attribute);
    }
    Rows GetByTableId(int tableId) const {
        return tableId == 0 ? Rows() : Where(&CustomSkillSettingMaster::table_id, tableId);
    }
    const std::vector<CustomSkillSettingMaster>& GetAll() const { return All(); }
    int GetAllCount() const { return static_cast<int>(All().size()); }
};

/// One of the skills that a slot may draw.
struct CustomSkillRandomMaster {
    int table_id = 0;
    int effect_id = 0;
    int weight = 0;
    RECORD_FIELDS(table_id, effect_id, weight)
};

using CustomSkillRandomMasterTable = MasterTable<CustomSkillRandomMaster>;

class CustomSkillRandomMasterManager final
    : public MasterManager<CustomSkillRandomMasterManager, CustomSkillRandomMasterTable> {
public:
    std::vector<const CustomSkillRandomMaster*> GetList(int tableId) const {
        return Where(&CustomSkillRandomMaster::table_id, tableId);
    }
    const std::vector<CustomSkillRandomMaster>& GetAll() const { return All(); }
    int GetAllCount() const { return static_cast<int>(All().size()); }
};
