#pragma once

#include <string>
#include <vector>

#include "collection/level_master_manager.h"

/// A charm: a lasting bonus that is bought and levelled with medals.
struct OmamoriMaster {
    int omamori_id = 0;
    std::string name_key;
    std::string desc_key;
    std::string icon_sprite;
    int effect_id = 0;
    int lv_table_id = 0;
    RECORD_FIELDS(omamori_id, name_key, desc_key, icon_sprite, effect_id, lv_table_id)
};

using OmamoriMasterTable = MasterTable<OmamoriMaster>;

class OmamoriMasterManager final : public MasterManager<OmamoriMasterManager, OmamoriMasterTable> {
public:
    /// The first row for an unknown id.
    const OmamoriMaster& Get(int omamoriId) const { return FindOrFirst(&OmamoriMaster::omamori_id, omamoriId); }
    const std::vector<OmamoriMaster>& GetAll() const { return All(); }
};

/// How many medals lead from a level to the next. Level 0 is a charm that is not owned yet.
struct OmamoriLvTableMaster {
    int lv_table_id = 0;
    int lv = 0;
    int cost = 0;
    RECORD_FIELDS(lv_table_id, lv, cost)
};

using OmamoriLvTableMasterTable = MasterTable<OmamoriLvTableMaster>;

class OmamoriLvTableMasterManager final
    : public LevelMasterManager<OmamoriLvTableMasterManager, OmamoriLvTableMasterTable> {};
