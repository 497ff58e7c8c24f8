/*
 * Describes the achievement table: each row ties a level of a group to the kind of event it
 * counts, the count it needs and the reward it pays. AchieveManager walks the rows in order and
 * finds single ones by id.
 */
#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "foundation/master/master_manager.h"

// The names are also used as text: AchieveManager passes them on as the kind of a goal, so
// renaming one changes that kind.
NAMED_ENUM(AchieveOrderType, EVENT_MISSION_CLEAR, MAX_STAGE, SERVANT_LV_UP_COUNT, ARTIFACT_LV_UP_COUNT,
           LV_UP_CRYSTAL_USE, GACHA_EXEC, MONTHLY_PURCHAE, SEASON_PACK_PURCHASE, GOD_BALL_GET_COUNT,
           ARTIFACT_BALL_DAMAGE, GACHA_DUPLICATE, HARD_QUEST_EXEC, CREDIT_GACHA_EXEC, CRYSTAL_ROULETTE_PURCHASE,
           PRESTAGE);

/// One level of a group. A group's rows stand in the order of their levels.
struct AchieveMaster {
    int order_id = 0;
    // Together with rank this forms the save key of a claim, so the pair must be unique.
    int achieve_group_id = 0;
    int rank = 0;
    std::string description_key;
    AchieveOrderType order_type = AchieveOrderType::EVENT_MISSION_CLEAR;
    int order_type_arg = 0;
    int order_count = 0;
    int reward_resource_table_id = 0;
    RECORD_FIELDS(order_id, achieve_group_id, rank, description_key, order_type, order_type_arg, order_count,
                  reward_resource_table_id)
};

using AchieveMasterTable = MasterTable<AchieveMaster>;

class AchieveMasterManager final : public MasterManager<AchieveMasterManager, AchieveMasterTable> {
public:
    const AchieveMaster& Get(int orderId) const { return FindOrDefault(&AchieveMaster::order_id, orderId); }
};
