#pragma once

#include <string>
#include <string_view>

#include "foundation/master/master_manager.h"

/// When a main story is due. The stories of a group come in table order.
struct StoryConditionMaster {
    static constexpr std::string_view afterBoss = "STAGE";
    static constexpr std::string_view afterRebirth = "PRESTAGE";

    /// A dungeon names its group.
    int group_id = 0;
    int story_id = 0;
    std::string condition_type;
    /// The stage to have cleared: in this run for "STAGE", in any run for "PRESTAGE".
    int condition_arg = 0;
    RECORD_FIELDS(group_id, story_id, condition_type, condition_arg)
};

using StoryConditionMasterTable = MasterTable<StoryConditionMaster>;

class StoryConditionMasterManager final : public MasterManager<StoryConditionMasterManager, StoryConditionMasterTable> {
public:
    const StoryConditionMaster& Get(int storyId) const {
        return FindOrDefault(&StoryConditionMaster::story_id, storyId);
    }
    const std::vector<StoryConditionMaster>& GetAll() const { return All(); }
    std::vector<const StoryConditionMaster*> GetListFromTypeAndGroupId(std::string_view type, int groupId) const {
        return Where(&StoryConditionMaster::group_id, groupId, &StoryConditionMaster::condition_type, type);
    }
};
