#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/master_manager.h"

/// One prize of a reward box.
struct VideoRewardMaster {
    /// Within its video type. The higher it is, the longer the wheel keeps the player waiting.
    int id = 0;
    /// "roulette" after a video, "roulette_no_ad" without one, or "stage" for the special box, which has no wheel.
    std::string video_type;
    /// "crystal" or "relic" in a "stage" row; the wheels pay coins.
    std::string reward_type;
    int reward_arg = 0;
    int weight = 0;
    /// The number of the video roulette, counted over the whole install, that gives this row for sure; 0 for none.
    int force_time = 0;
    /// A bundle that comes on top; 0 for none.
    int freebie_resource_table_id = 0;
    RECORD_FIELDS(id, video_type, reward_type, reward_arg, weight, force_time, freebie_resource_table_id)
};

using VideoRewardMasterTable = MasterTable<VideoRewardMaster>;

class VideoRewardMasterManager final : public MasterManager<VideoRewardMasterManager, VideoRewardMasterTable> {
public:
    std::vector<const VideoRewardMaster*> Get(std::string_view videoType) const {
        return Where(&VideoRewardMaster::video_type, videoType);
    }

    /// The row forced on that run, else one drawn by weight. A type without rows gives a row that pays nothing.
    const VideoRewardMaster& GetRandomResult(std::string_view videoType, int run) const;

    int GetMinNum(std::string_view videoType) const;
    int GetMaxNum(std::string_view videoType) const;
};
