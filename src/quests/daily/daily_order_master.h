/*
 * Describes the daily orders that can be dealt, as table rows with a kind of action, a goal and a
 * reward, and lets other code look a row up by its id or take those marked active.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "foundation/master/master_manager.h"

NAMED_ENUM(DailyOrderType, BALL_BREAK, SERVANT_LVUP, ARTIFACT_LVUP, PRESTAGE, DEFEAT_ENEMY, SKILL_USE, QUEST_CLEAR,
           MATERIAL_MINING);

struct DailyOrderMaster {
    int order_id = 0;
    std::string description_key;
    /// The lowest daily-order rank that is dealt it.
    int rank = 0;
    DailyOrderType order_type = DailyOrderType::BALL_BREAK;
    int order_type_arg = 0;
    int order_count = 0;
    int reward_resource_table_id = 0;
    bool is_active = false;
    RECORD_FIELDS(order_id, description_key, rank, order_type, order_type_arg, order_count, reward_resource_table_id,
                  is_active)
};

using DailyOrderMasterTable = MasterTable<DailyOrderMaster>;

class DailyOrderMasterManager final : public MasterManager<DailyOrderMasterManager, DailyOrderMasterTable> {
public:
    // An id without a row yields the table's default row, so the caller gets a reference either
    // way.
    const DailyOrderMaster& Get(int orderId) const { return FindOrDefault(&DailyOrderMaster::order_id, orderId); }
    std::vector<const DailyOrderMaster*> GetActiveList() const { return Where(&DailyOrderMaster::is_active, true); }
};
