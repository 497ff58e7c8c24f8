#pragma once

#include <string>
#include <string_view>

#include "foundation/master/master_manager.h"

/// The crystals that it costs to buy so much success percent, all told, for one level-up.
struct LvUpPercentCostMaster {
    /// "SERVANT" or "ARTIFACT".
    std::string type;
    int percent = 0;
    int cost = 0;
    RECORD_FIELDS(type, percent, cost)
};

using LvUpPercentCostMasterTable = MasterTable<LvUpPercentCostMaster>;

class LvUpPercentCostMasterManager final
    : public MasterManager<LvUpPercentCostMasterManager, LvUpPercentCostMasterTable> {
public:
    /// An amount without a row is free.
    const LvUpPercentCostMaster& Get(std::string_view type, int percent) const {
        return FindOrDefault(&LvUpPercentCostMaster::type, type, &LvUpPercentCostMaster::percent, percent);
    }
};
