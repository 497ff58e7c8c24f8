#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// A booster, a consumable, or a stand-in for one of several rewards.
struct ItemMaster {
    int item_id = 0;
    std::string name_key;
    std::string image;
    /// "lv": a lasting booster, whose count is its level. "use": its effects act at once, or run for a while after use.
    /// "resource": grants its bundle when used. "random": stands for one row of its bundle.
    std::string item_type;
    int max_lv = 0;
    int effect_id = 0;
    int resource_table_id = 0;
    /// In crystals, and what each one held adds to that.
    int price = 0;
    int price_coef = 0;
    RECORD_FIELDS(item_id, name_key, image, item_type, max_lv, effect_id, resource_table_id, price, price_coef)
};

using ItemMasterTable = MasterTable<ItemMaster>;

class ItemMasterManager final : public MasterManager<ItemMasterManager, ItemMasterTable> {
public:
    /// The first row for an unknown id.
    const ItemMaster& Get(int itemId) const { return FindOrFirst(&ItemMaster::item_id, itemId); }
    const std::vector<ItemMaster>& GetAll() const { return All(); }
};
