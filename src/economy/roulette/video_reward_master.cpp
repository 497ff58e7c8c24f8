/*
 * Draws a prize for a video type and finds the smallest and largest reward_arg among its rows.
 */
#include "economy/roulette/video_reward_master.h"

#include <algorithm>

#include "economy/roulette/roulette_draw.h"

const VideoRewardMaster& VideoRewardMasterManager::GetRandomResult(std::string_view videoType, int run) const {
    return DrawRoulette(Get(videoType), Default(), run);
}

int VideoRewardMasterManager::GetMinNum(std::string_view videoType) const {
    int least = 0;
    for (const VideoRewardMaster* prize : Get(videoType)) {
        // Zero stands for nothing found yet, so 30, 10 and 20 give 10, and a type without rows
        // gives 0.
        if (least == 0 || prize->reward_arg < least) least = prize->reward_arg;
    }
    return least;
}

int VideoRewardMasterManager::GetMaxNum(std::string_view videoType) const {
    int most = 0;
    for (const VideoRewardMaster* prize : Get(videoType)) most = std::max(most, prize->reward_arg);
    return most;
}
