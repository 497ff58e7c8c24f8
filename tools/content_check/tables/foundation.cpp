/*
 * Declares the checks for constants, number units and the resource bundles that most reward and
 * cost columns elsewhere refer to. A bundle is a set of rows with the same resource_table_id, so
 * no key is declared for it. Each of its rows is held to a known type, and for the types that
 * carry an id, to an existing row of the matching table.
 */
#include <algorithm>

#include "content_check/game_tables.h"
#include "foundation/master/const_master.h"
#include "foundation/numbers/num_unit_master.h"
#include "foundation/resources/resource_table_master.h"

namespace {

// The match is exact, so "servant" in lower case fails where "SERVANT" passes. COIN is not in the
// list, so a bundle row cannot hold it.
std::string JudgeResourceType(const ResourceTableMaster& row) {
    constexpr std::string_view types[] = {"SERVANT", "ARTIFACT", "MATERIAL",  "TITLE",      "STAMP",  "CRYSTAL",
                                          "RELIC",   "GOD_BALL", "GOD_JUICE", "DUNGEON_PT", "VIP_PT", "ITEM"};
    return std::ranges::count(types, row.resource_type) ? "" : "a bundle cannot hold " + row.resource_type;
}

} // namespace

void DeclareFoundationTables(ContentCheck& check) {
    // The value column must stay 0, because a number entered there would have no effect in play: a
    // row with value 5 is reported, so that the number is moved to string_value.
    check.Table<ConstMaster>().Unique("key").Rule<ConstMaster>(
        [](const ConstMaster& row) { return row.value == 0 ? "" : "the game reads only string_value"; });
    check.Table<NumUnitMaster>().Unique("digits");
    // Six of the twelve types have an id to look up, and the others, such as CRYSTAL, get no
    // reference. A new type must be added to the list above, and if it has an id, it also needs a
    // Where and RefersTo pair here.
    check.Table<ResourceTableMaster>()
        .Rule<ResourceTableMaster>(JudgeResourceType)
        .Where("resource_type", "SERVANT")
        .RefersTo("resource_type_arg", "ServantMaster", "servant_id")
        .Where("resource_type", "ARTIFACT")
        .RefersTo("resource_type_arg", "ArtifactMaster", "artifact_id")
        .Where("resource_type", "MATERIAL")
        .RefersTo("resource_type_arg", "MaterialMaster", "material_id")
        .Where("resource_type", "TITLE")
        .RefersTo("resource_type_arg", "TitleMaster", "id")
        .Where("resource_type", "STAMP")
        .RefersTo("resource_type_arg", "StampMaster", "stamp_id")
        .Where("resource_type", "ITEM")
        .RefersTo("resource_type_arg", "ItemMaster", "item_id");
}
