#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// One tier of a leaderboard's rewards. It runs from `rank_to` up to `rank_from`, which is the larger number.
struct RankingRewardTableMaster {
    bool Covers(int rank) const { return rank_to <= rank && rank <= rank_from; }

    int ranking_reward_table_id = 0;
    int rank_from = 0;
    int rank_to = 0;
    int reward_resource_table_id = 0;
    int score_for_reward = 0;
    RECORD_FIELDS(ranking_reward_table_id, rank_from, rank_to, reward_resource_table_id, score_for_reward)
};

using RankingRewardTableMasterTable = MasterTable<RankingRewardTableMaster>;

class RankingRewardTableMasterManager final
    : public MasterManager<RankingRewardTableMasterManager, RankingRewardTableMasterTable> {
public:
    using Tier = RankingRewardTableMaster;

    std::vector<const Tier*> GetList(int tableId) const { return Where(&Tier::ranking_reward_table_id, tableId); }
    const std::vector<Tier>& GetAll() const { return All(); }
    /// The tier that pays that rank; null when it is out of rank.
    const Tier* GetTier(int tableId, int rank) const {
        return Find([=](const Tier& tier) { return tier.ranking_reward_table_id == tableId && tier.Covers(rank); });
    }
};
