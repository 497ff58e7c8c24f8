#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// A bundle for reaching a score: a hard quest's floor, or the points of a bounty team.
struct ScoreRewardTableMaster {
    int score_reward_table_id = 0;
    int score = 0;
    int reward_resource_table_id = 0;
    RECORD_FIELDS(score_reward_table_id, score, reward_resource_table_id)
};

using ScoreRewardTableMasterTable = MasterTable<ScoreRewardTableMaster>;

class ScoreRewardTableMasterManager final
    : public MasterManager<ScoreRewardTableMasterManager, ScoreRewardTableMasterTable> {
public:
    std::vector<const ScoreRewardTableMaster*> GetList(int tableId) const {
        return Where(&ScoreRewardTableMaster::score_reward_table_id, tableId);
    }
    const std::vector<ScoreRewardTableMaster>& GetAll() const { return All(); }
};
