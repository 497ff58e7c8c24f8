#pragma once

#include <algorithm>
#include <vector>

#include "economy/roulette/roulette_draw.h"
#include "foundation/master/master_manager.h"

/// One prize of the daily wheel.
struct LoginBonusMaster {
    int id = 0;
    /// The wheel shows it as a percent, so the weights should add up to 100.
    int weight = 0;
    /// The number of the daily bonus that gives this row for sure; 0 for none.
    int force_time = 0;
    int resource_table_id = 0;
    RECORD_FIELDS(id, weight, force_time, resource_table_id)
};

using LoginBonusMasterTable = MasterTable<LoginBonusMaster>;

class LoginBonusMasterManager final : public MasterManager<LoginBonusMasterManager, LoginBonusMasterTable> {
public:
    const std::vector<LoginBonusMaster>& GetAll() const { return All(); }
    const LoginBonusMaster& GetRandomResult(int run) const { return DrawRoulette(Where(), Default(), run); }
};

/// One stamp. The rows that share an id are a sheet, in the order of its days.
struct LoginSheetMaster {
    static constexpr int daysPerSheet = 10;

    int id = 0;
    int day = 0;
    int priority = 0;
    int resource_table_id = 0;
    RECORD_FIELDS(id, day, priority, resource_table_id)
};

using LoginSheetMasterTable = MasterTable<LoginSheetMaster>;

class LoginSheetMasterManager final : public MasterManager<LoginSheetMasterManager, LoginSheetMasterTable> {
public:
    using Sheet = std::vector<const LoginSheetMaster*>;

    Sheet Get(int sheetId) const { return Where(&LoginSheetMaster::id, sheetId); }

    /// The sheet whose first day has the highest priority; of equals, the first.
    Sheet GetNextSheet() const {
        const Sheet firstDays = Where(&LoginSheetMaster::day, 1);
        return firstDays.empty() ? Sheet() : Get(std::ranges::max(firstDays, {}, &LoginSheetMaster::priority)->id);
    }
};
