#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "foundation/master/master_manager.h"

NAMED_ENUM(BeginnerOrderType, PRESTAGE, MAX_STAGE, SERVANT_LV_UP_COUNT, ARTIFACT_LV_UP_COUNT, SERVANT_SET, ARTIFACT_SET,
           BEGINNER_MISSION_CLEAR, MATERIAL_MINING, QUEST_CLEAR, BBS, GACHA_EXEC);

struct BeginnerMissionMaster {
    /// Whether it is the mission that counts the others of a rank.
    bool CompletesRank() const { return order_type == BeginnerOrderType::BEGINNER_MISSION_CLEAR; }

    int mission_id = 0;
    int rank = 0;
    std::string description_key;
    BeginnerOrderType order_type = BeginnerOrderType::PRESTAGE;
    /// The rank whose claimed missions it counts.
    int order_type_arg = 0;
    int order_count = 0;
    int reward_resource_table_id = 0;
    /// Unless it is 0, a free draw of this gacha takes the place of the bundle.
    int reward_gacha_id = 0;
    RECORD_FIELDS(mission_id, rank, description_key, order_type, order_type_arg, order_count, reward_resource_table_id,
                  reward_gacha_id)
};

using BeginnerMissionMasterTable = MasterTable<BeginnerMissionMaster>;

class BeginnerMissionMasterManager final
    : public MasterManager<BeginnerMissionMasterManager, BeginnerMissionMasterTable> {
public:
    const BeginnerMissionMaster& Get(int missionId) const {
        return FindOrDefault(&BeginnerMissionMaster::mission_id, missionId);
    }
    std::vector<const BeginnerMissionMaster*> GetList(int rank) const {
        return Where(&BeginnerMissionMaster::rank, rank);
    }
};
