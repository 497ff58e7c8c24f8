#include "economy/roulette/video_reward_master.h"

#include <algorithm>

#include "engine/core/random.h"

const VideoRewardMaster& VideoRewardMasterManager::GetRandomResult(std::string_view videoType, int run) const {
    const std::vector<const VideoRewardMaster*> prizes = Get(videoType);
    int total = 0;
    for (const VideoRewardMaster* prize : prizes) {
        if (run != 0 && prize->force_time == run) return *prize;
        total += prize->weight;
    }
    int draw = Random::Instance().Range(0, total);
    for (const VideoRewardMaster* prize : prizes) {
        draw -= prize->weight;
        if (draw < 0) return *prize;
    }
    return prizes.empty() ? Default() : *prizes.front();
}

int VideoRewardMasterManager::GetMinNum(std::string_view videoType) const {
    int least = 0;
    for (const VideoRewardMaster* prize : Get(videoType)) {
        if (least == 0 || prize->reward_arg < least) least = prize->reward_arg;
    }
    return least;
}

int VideoRewardMasterManager::GetMaxNum(std::string_view videoType) const {
    int most = 0;
    for (const VideoRewardMaster* prize : Get(videoType)) most = std::max(most, prize->reward_arg);
    return most;
}
