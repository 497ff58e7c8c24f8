#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/master/master_manager.h"
#include "foundation/time/date_util.h"

/// A period of the alchemy shop. Exchanges are counted per period.
struct AlchemyMaster {
    int id = 0;
    int contents_group_id = 0;
    /// Never read: the dates decide.
    std::int64_t time_from = 0;
    std::int64_t time_to = 0;
    std::string date_from;
    std::string date_to;
    RECORD_FIELDS(id, contents_group_id, time_from, time_to, date_from, date_to)
};

using AlchemyMasterTable = MasterTable<AlchemyMaster>;

class AlchemyMasterManager final : public MasterManager<AlchemyMasterManager, AlchemyMasterTable> {
public:
    /// Null between periods.
    const AlchemyMaster* GetAvailableMaster() const {
        return Find([](const AlchemyMaster& period) { return DateUtil::IsAvailableDate(period); });
    }
};

/// An item of the alchemy shop. It is shown only when each of its bundles has exactly one row.
struct AlchemyContentMaster {
    int id = 0;
    int group_id = 0;
    int order = 0;
    int resource_table_id = 0;
    /// 0 for a free item.
    int cost_resource_table_id = 0;
    /// Per period. 0 stands for no limit, or for once if the item is free.
    int exchange_limit = 0;
    RECORD_FIELDS(id, group_id, order, resource_table_id, cost_resource_table_id, exchange_limit)

    bool IsFree() const { return cost_resource_table_id == 0; }
    int Limit() const { return IsFree() && exchange_limit == 0 ? 1 : exchange_limit; }
};

using AlchemyContentMasterTable = MasterTable<AlchemyContentMaster>;

class AlchemyContentMasterManager final : public MasterManager<AlchemyContentMasterManager, AlchemyContentMasterTable> {
public:
    std::vector<const AlchemyContentMaster*> GetList(int groupId) const {
        std::vector<const AlchemyContentMaster*> items = Where(&AlchemyContentMaster::group_id, groupId);
        std::ranges::stable_sort(items, {}, &AlchemyContentMaster::order);
        return items;
    }
    const AlchemyContentMaster* GetById(int id) const { return Find(&AlchemyContentMaster::id, id); }
};
