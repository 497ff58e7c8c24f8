#pragma once

#include <string>
#include <string_view>

#include "foundation/master/master_manager.h"

/// A milestone that the attribution service is told of.
struct AdjustMaster {
    int id = 0;
    std::string log_message;
    std::string trigger_type;
    /// Each matches anything when empty.
    std::string trigger_type_arg1;
    std::string trigger_type_arg2;
    int trigger_count = 0;
    std::string event_token;
    /// "once" per install, "disable" for never; anything else for every time.
    std::string send_type;
    RECORD_FIELDS(id, log_message, trigger_type, trigger_type_arg1, trigger_type_arg2, trigger_count, event_token,
                  send_type)
};

using AdjustMasterTable = MasterTable<AdjustMaster>;

class AdjustMasterManager final : public MasterManager<AdjustMasterManager, AdjustMasterTable> {
public:
    /// The first enabled row for that trigger, or null.
    const AdjustMaster* Get(std::string_view type, std::string_view first, std::string_view second, int count) const {
        return Find([&](const AdjustMaster& row) {
            return row.send_type != "disable" && row.trigger_type == type && row.trigger_count == count &&
                   (row.trigger_type_arg1.empty() || row.trigger_type_arg1 == first) &&
                   (row.trigger_type_arg2.empty() || row.trigger_type_arg2 == second);
        });
    }
};
