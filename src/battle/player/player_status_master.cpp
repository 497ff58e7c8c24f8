/*
 * Indexes the status table by type and level, and answers a lookup that finds nothing with the
 * default row.
 */
#include "battle/player/player_status_master.h"

PlayerStatusMasterManager::PlayerStatusMasterManager() {
    // Stores pointers, so the rows of All() must stay where they are while this index is in use.
    for (const PlayerStatusMaster& row : All()) levelsByType[row.type].emplace(row.lv, &row);
}

const PlayerStatusMaster& PlayerStatusMasterManager::Get(PLAYER_STATUS_TYPE type, int lv) const {
    const auto levels = levelsByType.find(type);
    return levels != levelsByType.end() && levels->second.contains(lv) ? *levels->second.at(lv) : Default();
}

const PlayerStatusMaster& PlayerStatusMasterManager::GetFromString(std::string_view type, int lv) const {
    const std::optional<PLAYER_STATUS_TYPE> parsed = ParseEnum<PLAYER_STATUS_TYPE>(type);
    return parsed ? Get(*parsed, lv) : Default();
}

int PlayerStatusMasterManager::GetMaxLv(PLAYER_STATUS_TYPE type) const {
    const auto levels = levelsByType.find(type);
    // Levels are sorted, so the last key is the highest; a type without rows gives 0.
    return levels == levelsByType.end() ? 0 : levels->second.rbegin()->first;
}
