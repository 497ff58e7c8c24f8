#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// One level of a level table, and the step from it to the next.
struct ServantBaseMaster {
    int base_id = 0;
    int lv = 0;
    float attack = 0;
    int resource_table_id = 0;
    bool is_limit_break = false;
    int success_per = 0;
    RECORD_FIELDS(base_id, lv, attack, resource_table_id, is_limit_break, success_per)
};

using ServantBaseMasterTable = MasterTable<ServantBaseMaster>;

class ServantBaseMasterManager final : public MasterManager<ServantBaseMasterManager, ServantBaseMasterTable> {
public:
    /// An empty row for a level that has none.
    const ServantBaseMaster& Get(int baseId, int lv) const {
        return FindOrDefault(&ServantBaseMaster::base_id, baseId, &ServantBaseMaster::lv, lv);
    }
};

/// The factor on a servant's attack from so many duplicates on.
struct ServantDuplicationMaster {
    int id = 0;
    int count = 0;
    float attack_bonus = 0;
    RECORD_FIELDS(id, count, attack_bonus)
};

using ServantDuplicationMasterTable = MasterTable<ServantDuplicationMaster>;

class ServantDuplicationMasterManager final
    : public MasterManager<ServantDuplicationMasterManager, ServantDuplicationMasterTable> {
public:
    const std::vector<ServantDuplicationMaster>& GetAll() const { return All(); }
    float GetAttackBonus(int id, int count) const;
    int GetMaxDuplicationCount(int id) const;
    bool IsDuplicationCountMax(int id, int count) const { return count >= GetMaxDuplicationCount(id); }
};
