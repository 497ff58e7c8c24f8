#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// Something that is counted and spent: an ore, a medal, a ticket.
struct MaterialMaster {
    int material_id = 0;
    /// Its section of the inventory, 1 to 3. With 0 it is not listed there.
    int menu_category_id = 0;
    std::string name_key;
    std::string description_key;
    std::string icon_sprite;
    RECORD_FIELDS(material_id, menu_category_id, name_key, description_key, icon_sprite)
};

using MaterialMasterTable = MasterTable<MaterialMaster>;

class MaterialMasterManager final : public MasterManager<MaterialMasterManager, MaterialMasterTable> {
public:
    /// An empty row for an unknown id.
    const MaterialMaster& Get(int materialId) const { return FindOrDefault(&MaterialMaster::material_id, materialId); }
    const std::vector<MaterialMaster>& GetAll() const { return All(); }
    std::vector<const MaterialMaster*> GetListFromCategoryId(int categoryId) const {
        return Where(&MaterialMaster::menu_category_id, categoryId);
    }
};
