#pragma once

#include <string>
#include <vector>

#include "foundation/master/master_manager.h"

/// A pack. None is sold: packs reach the player as presents.
struct IAPMaster {
    int iap_id = 0;
    std::string title_key;
    /// "crystal", "pack", "vip", "season", "sp_pack", "roulette" or "month".
    std::string iap_type;
    /// By type: the crystals, the pack's number, the special pack's id, or the effect id of the 30-day pass.
    int iap_type_arg = 0;
    std::string image;
    std::string pop_image;
    std::string pop_text_key;
    RECORD_FIELDS(iap_id, title_key, iap_type, iap_type_arg, image, pop_image, pop_text_key)
};

using IAPMasterTable = MasterTable<IAPMaster>;

class IAPMasterManager final : public MasterManager<IAPMasterManager, IAPMasterTable> {
public:
    const IAPMaster& Get(int iapId) const { return FindOrFirst(&IAPMaster::iap_id, iapId); }
    const IAPMaster& GetMonthMaster() const { return FindOrFirst(&IAPMaster::iap_type, "month"); }
    const std::vector<IAPMaster>& GetAll() const { return All(); }
};
