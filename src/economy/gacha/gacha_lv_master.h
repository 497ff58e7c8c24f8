#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// What the pull made at one level of a gacha is sure to give.
struct GachaLvMaster {
    bool AsksForAttribute() const { return attribute_type == "ATTRIBUTE" || attribute_type == "attribute"; }
    bool AsksForBattleType() const;
    bool AsksForPickup() const { return attribute_type == "display"; }

    int gacha_lv_id = 0;
    int lv = 0;
    /// Empty for either kind.
    std::string contents_type;
    int min_rarity = 0;
    std::string attribute_type;
    int attribute_id = 0;
    RECORD_FIELDS(gacha_lv_id, lv, contents_type, min_rarity, attribute_type, attribute_id)
};

using GachaLvMasterTable = MasterTable<GachaLvMaster>;

/// A gacha's level rises with every pull, and returns to 1 after the highest of its set.
class GachaLvMasterManager final : public MasterManager<GachaLvMasterManager, GachaLvMasterTable> {
public:
    std::vector<const GachaLvMaster*> GetList(int setId) const { return Where(&GachaLvMaster::gacha_lv_id, setId); }
    bool IsExistGuarantee(int setId, int lv) const { return &Get(setId, lv) != &Default(); }
    /// These two give an empty row when there is none.
    const GachaLvMaster& Get(int setId, int lv) const {
        return FindOrDefault(&GachaLvMaster::gacha_lv_id, setId, &GachaLvMaster::lv, lv);
    }
    const GachaLvMaster& GetNextGuaranteeLvMaster(int setId, int lv) const {
        return FindOrDefault([&](const GachaLvMaster& row) { return row.gacha_lv_id == setId && row.lv > lv; });
    }
    int GetMaxLv(int setId) const;

    static std::string GetGuaranteeText(const GachaLvMaster& row);
};
