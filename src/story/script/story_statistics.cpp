/*
 * Fills play statistics into a story's text, looking for one marker per known statistic and
 * leaving other brackets alone.
 */
#include "story/script/story_statistics.h"

#include <fmt/format.h>

#include "engine/core/named_enum.h"
#include "engine/core/text.h"
#include "quests/statistics/play_data_manager.h"
#include "story/script/story_assets.h"

std::string WithPlayStatistics(std::string body) {
    for (const std::string_view statistic : story_assets::statistics) {
        const std::string marker = fmt::format("[log={}]", statistic);
        if (!text::Contains(body, marker)) continue;
        // "coin" is looked up as COIN, so each entry of the list needs a LOG_TYPE of that name.
        const auto type = ParseEnum<PlayDataManager::LOG_TYPE>(text::ToUpper(statistic)).value();
        body = text::Replace(body, marker, std::to_string(PlayDataManager::GetLog(type)));
    }
    return body;
}
