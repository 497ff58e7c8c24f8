#pragma once

#include <vector>

#include "economy/roulette/roulette_draw.h"
#include "foundation/master/master_manager.h"

/// One prize of the crystal roulette.
struct CrystalRouletteRewardMaster {
    /// The higher it is, the longer the wheel keeps the player waiting.
    int id = 0;
    int crystal = 0;
    int weight = 0;
    RECORD_FIELDS(id, crystal, weight)
};

using CrystalRouletteRewardMasterTable = MasterTable<CrystalRouletteRewardMaster>;

class CrystalRouletteRewardMasterManager final
    : public MasterManager<CrystalRouletteRewardMasterManager, CrystalRouletteRewardMasterTable> {
public:
    const std::vector<CrystalRouletteRewardMaster>& GetAll() const { return All(); }
    const CrystalRouletteRewardMaster& GetRandomResult() const { return DrawRoulette(Where(), Default()); }
};
