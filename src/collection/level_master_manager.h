#pragma once

#include <algorithm>
#include <vector>

#include "foundation/master/master_manager.h"

/// The manager of a table that holds several ladders of levels, each row having an `lv_table_id` and an `lv`.
template <class TManager, class Table>
class LevelMasterManager : public MasterManager<TManager, Table> {
public:
    using Row = typename Table::Master;

    /// An empty row for a level that is not there.
    const Row& Get(int lvTableId, int lv) const {
        return this->FindOrDefault(&Row::lv_table_id, lvTableId, &Row::lv, lv);
    }

    /// 0 for a ladder without rows.
    int GetMaxLv(int lvTableId) const {
        int maxLv = 0;
        for (const Row* row : this->Where(&Row::lv_table_id, lvTableId)) maxLv = std::max(maxLv, row->lv);
        return maxLv;
    }

    const std::vector<Row>& GetAll() const { return this->All(); }
};
