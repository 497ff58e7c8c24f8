/*
 * Declares the checks for materials, items, charms and mining, along with the level tables of the
 * last two. Charms and mines name a lv_table_id, which stands for a series of rows keyed by lv.
 * Two rules go further than references: one compares the numbers of a mining trip, and the other
 * looks up an item's effects in the effect table.
 */
#include <algorithm>

#include "battle/status/effect_master.h"
#include "collection/charm/omamori_master.h"
#include "collection/item/item_master.h"
#include "collection/material/material_master.h"
#include "collection/mining/material_mining_master.h"
#include "content_check/game_tables.h"

namespace {

// The length is judged first and must be above 0. Equal yields are allowed, so 3 to 3 is a fixed
// yield and passes, while 4 to 3 fails.
std::string JudgeTrip(const MaterialMiningLvTableMaster& row) {
    if (row.mining_min <= 0) return "a trip needs a length";
    return row.mining_num_min <= row.mining_num_max ? "" : "the least yield is above the greatest";
}

/// A used item's effects resolve at the count left after the use, so they must not depend on it.
std::string JudgeUseItem(const ContentCheck& check, const ItemMaster& item) {
    if (item.item_type != "use") return "";
    // An effect breaks the rule if it opens above level 0 or if either coefficient makes it grow.
    // Using the last item leaves a count of 0, at which an effect with open_lv 1 would not open.
    const auto dependsOnCount = [&item](const EffectMaster& effect) {
        return effect.effect_id == item.effect_id &&
               (effect.open_lv > 0 || effect.effect_arg_lv_coef != 0 || effect.effect_sec_lv_coef != 0);
    };
    // Several effect rows may share the item's effect_id, and one unfit row is enough to fail the
    // item. If no row matches, this rule passes and the missing effect is left to the reference on
    // effect_id.
    return std::ranges::any_of(check.Rows<EffectMaster>(), dependsOnCount)
               ? "the effects of a use item open at level 0 and do not grow"
               : "";
}

} // namespace

void DeclareInventoryTables(ContentCheck& check) {
    check.Table<MaterialMaster>().Unique("material_id").Text("name_key").Text("description_key");
    // The rule needs rows of another table, so it captures check by reference and reads them when
    // it runs, not at this declaration. The check must therefore outlive the rules that it holds.
    check.Table<ItemMaster>()
        .Unique("item_id")
        .Text("name_key")
        .Sprite("image", "resources_atlas")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<ItemMaster>([&check](const ItemMaster& item) { return JudgeUseItem(check, item); });
    check.Table<OmamoriMaster>()
        .Unique("omamori_id")
        .Text("name_key")
        .Sprite("icon_sprite", "resources_atlas")
        .RefersTo("effect_id", "EffectMaster", "effect_id")
        .RefersTo("lv_table_id", "OmamoriLvTableMaster", "lv_table_id");
    check.Table<OmamoriLvTableMaster>().Unique("lv_table_id", "lv");
    check.Table<MaterialMiningMaster>()
        .Unique("mining_id")
        .Text("name_key")
        .Sprite("icon_sprite", "resources_atlas")
        .RefersTo("material_id", "MaterialMaster", "material_id")
        .RefersTo("lv_table_id", "MaterialMiningLvTableMaster", "lv_table_id");
    // Each level of a mine has its own row, with its own bundle, trip length and yield range.
    check.Table<MaterialMiningLvTableMaster>()
        .Unique("lv_table_id", "lv")
        .RefersTo("resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<MaterialMiningLvTableMaster>(JudgeTrip);
}
