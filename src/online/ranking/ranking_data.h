#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection/deck/user_equip_data.h"

// The server's answer about a leaderboard. Other players wrote much of it, so its texts are drawn `Plain`.

struct RankingData {
    std::string ranking_type;
    int type_id = 0;
    int year = 0;
    std::int64_t score = 0;
    /// 0 or less is unranked.
    int rank = 0;
    /// "2030-06-15 12:00:00", in the server's zone.
    std::string modified;
    RECORD_FIELDS(ranking_type, type_id, year, score, rank, modified)
};

struct UserProfileData {
    std::string name;
    std::string comment;
    int max_stage = 0;
    int play_sec = 0;
    /// Not 0 for an account that the server has flagged.
    int account_type = 0;
    std::string equip_json;
    int user_id = 0;
    int title = 0;
    RECORD_FIELDS(name, comment, max_stage, play_sec, account_type, equip_json, user_id, title)

    /// Read from `equip_json` by the client.
    std::vector<UserEquipData> equip_list;
};

struct UserRankingData {
    /// 0 for a player without a score.
    int Rank() const { return rank_data && rank_data->rank > 0 ? rank_data->rank : 0; }

    std::optional<RankingData> rank_data;
    UserProfileData user_data;
    RECORD_FIELDS(rank_data, user_data)
};

struct ServerRankingData {
    std::vector<UserRankingData> rank_list;
    /// Absent only when the answer was unusable, so no reward may be settled on it.
    std::optional<UserRankingData> self_data;
    RECORD_FIELDS(rank_list, self_data)
};
