#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/net/request_fields.h"
#include "online/ranking/ranking_data.h"

// The clients of the server's leaderboards and teams. A request that has a callback covers the screen until it is
// answered. It ends with the scene, not with the caller, so `Guard` the callback. When a fetch meets maintenance the
// callback never runs; an unusable answer gives it an empty record, or 0.

/// Keeps the player's public name and comment, posts scores along with the public profile, and fetches leaderboards.
class RankingManager final {
public:
    /// The head of a leaderboard, or the part around the player.
    enum class RANKING_POS_TYPE { TOP, SELF };
    using SentCallback = std::function<void(bool isSent)>;
    using ListCallback = std::function<void(const ServerRankingData&)>;

    RankingManager() = delete;

    /// The default name until one is set.
    static std::string GetPlayerName() { return NameOrDefault(GetSavedName()); }
    static std::string GetPlayerComment();
    static void SetPlayerName(std::string_view name);
    static void SetPlayerComment(std::string_view comment);

    /// How any player is shown beside what they wrote or scored.
    static std::string NameOrDefault(std::string name);
    static std::string UserIdText(int userId);

    static RequestFields GetProfileDictionary();
    static void SendUserProfile(SentCallback callback = {});
    /// Shows nothing, despite its name.
    static void ShowProdileEditDialog() { SendUserProfile(); }

    /// The score is a number or its decimal text. The server keeps the best one, under the event's current edition.
    static void SendRankingScore(std::string_view rankingType, int typeId, const TextArgument& score,
                                 int lifeRecoverCount, SentCallback callback = {});
    static void SendRankingScoreWithYear(std::string_view rankingType, int typeId, int score, int year,
                                         int lifeRecoverCount, SentCallback callback = {});
    static void SendRankingScoreFromPostData(const RequestFields& form, SentCallback callback);

    static void GetRankListAndSelfRank(std::string_view rankingType, int typeId, RANKING_POS_TYPE posType,
                                       ListCallback callback);
    static void GetRankListAndSelfRankWithYear(std::string_view rankingType, int typeId, RANKING_POS_TYPE posType,
                                               int year, ListCallback callback);
    static void GetRankListAndSelfRankFromUrl(std::string url, ListCallback callback);

private:
    static std::string GetSavedName();
};

/// Places the player in a team, and keeps the team's score.
class TeamManager final {
public:
    TeamManager() = delete;

    /// The same number every time it is asked, from 1.
    static void GetJoinTeamNo(std::string_view teamType, int typeId, int maxMember, std::function<void(int)> callback);
    static void GetJoinTeamNoFromUrl(std::string url, std::function<void(int)> callback);

    /// Has the server add up the first leaderboard, and keep the sum as the team's score in the second.
    static void UpdateTeamScore(int teamId, std::string_view calcRankingType, int calcTypeId,
                                std::string_view updateRankingType, int updateTypeId,
                                RankingManager::SentCallback callback = {});
    static void GetTeamScore(int teamId, std::string_view rankingType, int typeId, std::function<void(int)> callback);
};
