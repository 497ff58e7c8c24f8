/*
 * Rolls each row of a drop table separately, so one kill may yield several materials or none.
 */
#include "battle/enemy/drop_table_master.h"

#include "engine/core/random.h"

std::vector<int> DropTableMasterManager::DrawMaterials(int dropTableId, int dropAddPer) const {
    std::vector<int> materialIds;
    for (const DropTableMaster* row : GetList(dropTableId)) {
        // A bonus of 50 lifts a `per` of 10 to 15 percent.
        const float chance = (100 + static_cast<float>(dropAddPer)) * row->per / 100;
        if (chance > 0 && chance >= Random::Instance().Range(0.0f, 100.0f) && row->drop_type == "MATERIAL") {
            materialIds.push_back(row->drop_type_arg);
        }
    }
    return materialIds;
}
