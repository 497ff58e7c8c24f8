#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/gacha/gacha_item.h"
#include "foundation/master/master_manager.h"

// What can come out of a gacha, and how often.

/// The share of one kind and rarity.
struct GachaProvideRateMaster {
    int gacha_provide_rate_id = 0;
    std::string type;
    int rarity = 0;
    int weight = 0;
    RECORD_FIELDS(gacha_provide_rate_id, type, rarity, weight)
};

using GachaRates = std::vector<const GachaProvideRateMaster*>;

using GachaProvideRateMasterTable = MasterTable<GachaProvideRateMaster>;

class GachaProvideRateMasterManager final
    : public MasterManager<GachaProvideRateMasterManager, GachaProvideRateMasterTable> {
public:
    GachaRates GetList(int rateId) const { return Where(&GachaProvideRateMaster::gacha_provide_rate_id, rateId); }
};

/// An entry of a pool. Its weight counts among the entries of its own kind and rarity.
struct GachaContentsMaster {
    GachaItem Item() const { return {contents_type, contents_id}; }

    int gacha_contents_id = 0;
    std::string contents_type;
    int contents_id = 0;
    int weight = 0;
    RECORD_FIELDS(gacha_contents_id, contents_type, contents_id, weight)
};

using GachaPool = std::vector<const GachaContentsMaster*>;

using GachaContentsMasterTable = MasterTable<GachaContentsMaster>;

class GachaContentsMasterManager final : public MasterManager<GachaContentsMasterManager, GachaContentsMasterTable> {
public:
    GachaPool GetListFromGachaContentsId(int poolId) const {
        return Where(&GachaContentsMaster::gacha_contents_id, poolId);
    }
};

/// A pickup: an item that a gacha's banner features.
struct GachaDisplayMaster {
    GachaItem Item() const { return {display_type, display_type_id}; }

    int gacha_id = 0;
    std::string display_type;
    int display_type_id = 0;
    float scale = 0;
    RECORD_FIELDS(gacha_id, display_type, display_type_id, scale)
};

using GachaDisplayMasterTable = MasterTable<GachaDisplayMaster>;

class GachaDisplayMasterManager final : public MasterManager<GachaDisplayMasterManager, GachaDisplayMasterTable> {
public:
    std::vector<const GachaDisplayMaster*> GetList(int gachaId) const {
        return Where(&GachaDisplayMaster::gacha_id, gachaId);
    }
    bool IsPickup(int gachaId, const GachaItem& item) const {
        return Find([&](const GachaDisplayMaster& row) { return row.gacha_id == gachaId && row.Item() == item; });
    }
};

/// An item that only some gachas should hold, for the developers' report.
struct GachaContentsCheckMaster {
    std::string gacha_name;
    std::string contents_type;
    int contents_id = 0;
    RECORD_FIELDS(gacha_name, contents_type, contents_id)
};

using GachaContentsCheckMasterTable = MasterTable<GachaContentsCheckMaster>;

class GachaContentsCheckMasterManager final
    : public MasterManager<GachaContentsCheckMasterManager, GachaContentsCheckMasterTable> {};

template <class Row>
int TotalWeight(const std::vector<const Row*>& rows) {
    int total = 0;
    for (const Row* row : rows) total += row->weight;
    return total;
}

/// The rows that pass a test, in their order.
template <class Row, class Test>
std::vector<const Row*> RowsWhere(std::vector<const Row*> rows, Test test) {
    std::erase_if(rows, [&](const Row* row) { return !test(*row); });
    return rows;
}
