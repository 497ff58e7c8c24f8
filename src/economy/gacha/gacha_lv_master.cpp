/*
 * Puts a level's guarantee into words for the player and finds the highest level of a set. The
 * text is chosen in steps: whether the row names a known kind, then whether it asks for a pickup,
 * and last, for servants alone, whether it asks for an attribute or a battle type.
 */
#include "economy/gacha/gacha_lv_master.h"

#include <algorithm>

#include "collection/servant/attribute_master.h"
#include "economy/gacha/gacha_item.h"

bool GachaLvMaster::AsksForBattleType() const {
    return attribute_type == "BATTLE_TYPE" || attribute_type == "battle_type" || attribute_type == "BATTLETYPE" ||
           attribute_type == "battletype";
}

int GachaLvMasterManager::GetMaxLv(int setId) const {
    // A set without rows gives 0.
    int highest = 0;
    for (const GachaLvMaster* row : GetList(setId)) highest = std::max(highest, row->lv);
    return highest;
}

std::string GachaLvMasterManager::GetGuaranteeText(const GachaLvMaster& row) {
    const GachaItem item{row.contents_type};
    const int rarity = row.min_rarity;
    if (!item.IsKnownKind()) {
        if (!row.AsksForPickup()) return Text("UI_GUARANTEE_RARITY_ALL", rarity);
        return rarity > 0 ? Text("UI_GUARANTEE_DISPLAY_RARITY", rarity) : Text("UI_GUARANTEE_DISPLAY");
    }

    const std::string kind = GachaItem::KindName(item.kind);
    if (row.AsksForPickup()) {
        return rarity > 0 ? Text("UI_GUARANTEE_DISPLAY_RARITY_KIND", rarity, kind)
                          : Text("UI_GUARANTEE_DISPLAY_KIND", kind);
    }
    // One id column serves both types, so the type passed in has to match the test that chose the
    // branch.
    const auto name = [&](AttributeMaster::TYPE type) {
        return AttributeMasterManager::Instance().GetNameString(type, row.attribute_id);
    };
    if (item.IsServant() && row.AsksForAttribute())
        return Text("UI_GUARANTEE_RARITY_ATTRIBUTE", rarity, name(AttributeMaster::TYPE::ATTRIBUTE));
    if (item.IsServant() && row.AsksForBattleType())
        return Text("UI_GUARANTEE_RARITY_BATTLETYPE", rarity, name(AttributeMaster::TYPE::BATTLE_TYPE));
    // An artifact row ends here even if it names an attribute.
    return Text("UI_GUARANTEE_RARITY_KIND", rarity, kind);
}
