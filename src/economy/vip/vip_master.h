#pragma once

#include <string>
#include <vector>

#include "engine/core/big_int.h"
#include "foundation/master/master_manager.h"

/// One VIP rank. The table ascends from rank 0.
struct VipMaster {
    int rank = 0;
    int vip_pt = 0;
    /// What this rank adds, and what all ranks up to it come to.
    std::string desc_key;
    std::string desc_all_key;
    std::string comment_key;
    int effect_id = 0;
    RECORD_FIELDS(rank, vip_pt, desc_key, desc_all_key, comment_key, effect_id)
};

using VipMasterTable = MasterTable<VipMaster>;

class VipMasterManager final : public MasterManager<VipMasterManager, VipMasterTable> {
public:
    const std::vector<VipMaster>& GetAll() const { return All(); }
    const VipMaster& Get(int rank) const { return FindOrDefault(&VipMaster::rank, rank); }

    int GetRank(const BigInt& points) const {
        int reached = 0;
        for (const VipMaster& row : All()) {
            if (points < row.vip_pt) break;
            reached = row.rank;
        }
        return reached;
    }

    bool IsMaxRank(int rank) const {
        return !Find([rank](const VipMaster& row) { return row.rank > rank; });
    }
};
