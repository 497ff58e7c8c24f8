#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"
#include "foundation/time/date_util.h"

/// One offer of the trade center.
struct TradeCenterMaster {
    /// "SERVANT", "ARTIFACT" or "MATERIAL", and which one.
    std::string trade_type;
    int trade_type_arg = 0;
    /// Only materials come in numbers.
    int count = 0;
    /// In god balls.
    int cost = 0;
    std::string date_from;
    std::string date_to;
    bool is_available = false;
    RECORD_FIELDS(trade_type, trade_type_arg, count, cost, date_from, date_to, is_available)
};

using TradeList = std::vector<const TradeCenterMaster*>;

using TradeCenterMasterTable = MasterTable<TradeCenterMaster>;

class TradeCenterMasterManager final : public MasterManager<TradeCenterMasterManager, TradeCenterMasterTable> {
public:
    /// Both give only what is on offer now.
    TradeList GetAvailableList() const { return Where(&IsOffered); }
    TradeList GetListFromType(std::string_view type) const {
        return Where([type](const TradeCenterMaster& row) { return row.trade_type == type && IsOffered(row); });
    }

private:
    static bool IsOffered(const TradeCenterMaster& row) { return row.is_available && DateUtil::IsAvailableDate(row); }
};
