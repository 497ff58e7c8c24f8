#include "content_check/game_tables.h"
#include "economy/roulette/video_reward_master.h"

void DeclareEconomyTables(ContentCheck& check) {
    check.Table<VideoRewardMaster>()
        .Unique("video_type", "id")
        .RefersTo("freebie_resource_table_id", "ResourceTableMaster", "resource_table_id")
        .Rule<VideoRewardMaster>(
            [](const VideoRewardMaster& row) -> std::string { return row.reward_arg > 0 ? "" : "a prize of nothing"; });
}
