#pragma once

#include <vector>

#include "foundation/master/master_manager.h"

/// A badge for the public profile. Its name is the text "USER_TITLE_" and the id.
struct TitleMaster {
    int id = 0;
    int rarity = 0;
    /// Paid in its place to a player who owns it; 0 for nothing.
    int duplicate_reward_id = 0;
    RECORD_FIELDS(id, rarity, duplicate_reward_id)
};

using TitleMasterTable = MasterTable<TitleMaster>;

class TitleMasterManager final : public MasterManager<TitleMasterManager, TitleMasterTable> {
public:
    /// Null when there is no such title.
    const TitleMaster* Get(int titleId) const { return Find(&TitleMaster::id, titleId); }
    const std::vector<TitleMaster>& GetList() const { return All(); }
};
