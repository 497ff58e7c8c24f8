#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "foundation/time/date_util.h"

// What the server's cross-promotion ("cropro") endpoints answer.

/// One campaign of the server's list.
struct GetCroproCampaignsRequest {
    int id = 0;
    /// It takes no more players.
    bool closed = false;
    std::string campaign_code;
    std::string store_url;
    std::string banner_url;
    std::string started_at;
    std::string finished_at;
    std::string assetbundle_name;
    RECORD_FIELDS(id, closed, campaign_code, store_url, banner_url, started_at, finished_at, assetbundle_name)

    bool IsAvailable() const { return DateUtil::IsAvailableDate(started_at, finished_at); }
};

/// Whether the player has joined a campaign. It stands outside the answer that holds it as an optional, which clang
/// cannot make of a nested struct with default member initialisers.
struct CroproJoinResult {
    /// The player has joined.
    bool succeed = false;
    std::string message;
    int error_code = 0;
    RECORD_FIELDS(succeed, message, error_code)
};

/// A campaign's missions, and how far the player has come with them.
struct CroproGetRewardsRespons {
    using Result = CroproJoinResult;

    struct Mission {
        struct Reward {
            std::string present_type;
            int present_type_arg = 0;
            int present_count = 0;
            RECORD_FIELDS(present_type, present_type_arg, present_count)
        };

        std::string trigger_id;
        std::string description;
        bool clear = false;
        std::vector<Reward> rewards;
        RECORD_FIELDS(trigger_id, description, clear, rewards)
    };

    /// Absent when the request failed.
    std::optional<Result> cropro_result;
    std::vector<Mission> missions;
    RECORD_FIELDS(cropro_result, missions)
};

/// Whom the player is paired with in the partner's game.
struct CroproSharesGetRespons {
    struct Entry {
        std::string player_id;
        std::string pair_player_id;
        RECORD_FIELDS(player_id, pair_player_id)
    };

    bool succeed = false;
    std::optional<Entry> entry;
    RECORD_FIELDS(succeed, entry)

    bool IsJoined() const { return entry && !entry->player_id.empty() && !entry->pair_player_id.empty(); }
};
