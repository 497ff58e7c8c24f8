#include "app/analytics/adjust_manager.h"
#include "app/analytics/adjust_master.h"
#include "app/analytics/analytics_event_master.h"
#include "content_check/game_tables.h"

void DeclareAppTables(ContentCheck& check) {
    check.Table<AdjustMaster>().Unique("id").Rule<AdjustMaster>([](const AdjustMaster& row) {
        const auto type = ParseEnum<AdjustManager::Type>(row.trigger_type);
        if (!type) return "unknown trigger_type";
        return type == AdjustManager::Type::ORDER_CLEAR && row.trigger_count != 0 ? "an order's count must be 0" : "";
    });
    check.Table<AnalyticsEventMaster>().Unique("event_name");
}
