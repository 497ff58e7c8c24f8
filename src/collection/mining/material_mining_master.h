#pragma once

#include <string>
#include <vector>

#include "collection/level_master_manager.h"

/// A mining site.
struct MaterialMiningMaster {
    int mining_id = 0;
    int material_id = 0;
    int lv_table_id = 0;
    std::string name_key;
    std::string icon_sprite;
    /// The best stage of the default dungeon that opens it.
    int open_stage = 0;
    RECORD_FIELDS(mining_id, material_id, lv_table_id, name_key, icon_sprite, open_stage)
};

using MaterialMiningMasterTable = MasterTable<MaterialMiningMaster>;

class MaterialMiningMasterManager final : public MasterManager<MaterialMiningMasterManager, MaterialMiningMasterTable> {
public:
    /// An empty row for an unknown id.
    const MaterialMiningMaster& Get(int miningId) const {
        return FindOrDefault(&MaterialMiningMaster::mining_id, miningId);
    }
    const std::vector<MaterialMiningMaster>& GetAll() const { return All(); }
};

/// One level of a site.
struct MaterialMiningLvTableMaster {
    int lv_table_id = 0;
    int lv = 0;
    /// The next level costs either this bundle or so many crystals.
    int resource_table_id = 0;
    int resource_crystal = 0;
    /// How many minutes a trip takes.
    int mining_min = 0;
    /// What it pays, both ends included.
    int mining_num_min = 0;
    int mining_num_max = 0;
    RECORD_FIELDS(lv_table_id, lv, resource_table_id, resource_crystal, mining_min, mining_num_min, mining_num_max)

    /// As the player reads them.
    std::string TripTimeText() const;
    std::string YieldText() const;
};

using MaterialMiningLvTableMasterTable = MasterTable<MaterialMiningLvTableMaster>;

class MaterialMiningLvTableMasterManager final
    : public LevelMasterManager<MaterialMiningLvTableMasterManager, MaterialMiningLvTableMasterTable> {};
