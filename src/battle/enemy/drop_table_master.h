#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

struct DropTableMaster {
    int drop_table_id = 0;
    /// Only "MATERIAL" drops anything; its argument is the material's id.
    std::string drop_type;
    int drop_type_arg = 0;
    float per = 0;
    RECORD_FIELDS(drop_table_id, drop_type, drop_type_arg, per)
};

using DropTableMasterTable = MasterTable<DropTableMaster>;

/// What a boss may leave behind. Each row of its table is rolled by itself.
class DropTableMasterManager final : public MasterManager<DropTableMasterManager, DropTableMasterTable> {
public:
    std::vector<const DropTableMaster*> GetList(int dropTableId) const {
        return Where(&DropTableMaster::drop_table_id, dropTableId);
    }
    const std::vector<DropTableMaster>& GetAll() const { return All(); }

    /// The ids of the materials that one kill drops, given the status's `enemyMaterialDropAddPer`.
    std::vector<int> DrawMaterials(int dropTableId, int dropAddPer) const;
};
