#pragma once

#include <string>

#include "foundation/master/master_manager.h"

/// Explains an analytics event to whoever reads the reports. The game itself reads no row.
struct AnalyticsEventMaster {
    std::string event_name;
    std::string description;
    RECORD_FIELDS(event_name, description)
};

using AnalyticsEventMasterTable = MasterTable<AnalyticsEventMaster>;

class AnalyticsEventMasterManager final : public MasterManager<AnalyticsEventMasterManager, AnalyticsEventMasterTable> {
};
